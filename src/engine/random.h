#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Random numbers that are the same for a seed with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included. The range must be tiny beside 2^32, which makes the draw as good as even.
    [[nodiscard]] int between(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<std::uint32_t>(high - low + 1));
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
