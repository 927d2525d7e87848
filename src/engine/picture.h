#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/displayobject.h"

namespace engine {

/// A run of a sheet's frames.
struct Sequence {
    enum Loop { once, forever };

    std::string name;
    std::vector<int> frames;  ///< Counted from 1 at the left of the sheet.
    Milliseconds time{};      ///< Of one pass, shared equally. With 0, the pass is over at once.
    Loop loop = once;         ///< After a single pass the last frame stays.
    std::string sheet;        ///< Empty for the picture's own file.
};

/// An image stretched over an area: all of it, or, as a sprite, one frame at a time.
class Picture : public DisplayObject {
public:
    /// With sequences, the file is a sheet of frames of `frameSize` side by side, and the picture rests on
    /// the first frame of the first sequence.
    Picture(std::string file, Rect area, Size frameSize = {}, std::vector<Sequence> sequences = {});

    /// Starts a sequence from its beginning. Throws std::out_of_range if there is none of that name.
    void play(std::string_view name, Milliseconds now);
    void pause(Milliseconds now) { pausedAt_ = now; }

    [[nodiscard]] const std::string& file() const;

    /// The current sequence; null for a single picture.
    [[nodiscard]] const Sequence* sequence() const;
    [[nodiscard]] int frame(Milliseconds now) const;

    void draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const override;
    [[nodiscard]] Milliseconds nextChange(Milliseconds now) const override;

private:
    std::string file_;
    Rect area_;
    Size frameSize_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    std::optional<Milliseconds> startedAt_;
    std::optional<Milliseconds> pausedAt_;
};

}  // namespace engine
