#pragma once

#include <string_view>

namespace kelvarre {

enum class PlatformName { android, win, apple };

/// Every name but two is one of Apple's.
constexpr PlatformName platformNamed(std::string_view name) {
    if (name == "Android") return PlatformName::android;
    return name == "Win" ? PlatformName::win : PlatformName::apple;
}

}  // namespace kelvarre
