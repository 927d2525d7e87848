#pragma once

#include <algorithm>
#include <vector>

namespace finisher {

template <typename Cell>
class Grid {
public:
    Grid(int width, int height) : width_(width), height_(height), cells_(width * height) {}

    /// The grid whose cell (x, y) is `cellAt(x, y)`.
    Grid(int width, int height, const auto& cellAt) : Grid(width, height) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) cells_[y * width + x] = cellAt(x, y);
        }
    }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const Cell* data() const { return cells_.data(); }

    /// Beyond the border, the nearest cell.
    const Cell& operator()(int x, int y) const {
        return cells_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    }

private:
    int width_;
    int height_;
    std::vector<Cell> cells_;
};

}  // namespace finisher
