#pragma once

#include <string>
#include <vector>

namespace kelvarre {

/// "1 dollar", "5 dollars".
inline std::string addDollarsToString(int count) {
    return std::to_string(count) + (count == 1 ? " dollar" : " dollars");
}

/// "a", "a and b", "a, b and c".
inline std::string listed(const std::vector<std::string>& things) {
    std::string list;
    for (std::size_t index = 0; index < things.size(); ++index) {
        if (index > 0) list += index + 1 == things.size() ? " and " : ", ";
        list += things[index];
    }
    return list;
}

}  // namespace kelvarre
