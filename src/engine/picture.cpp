/*
 * Derives what an image shows from the time passed in. play() and pause() only note moments;
 * frame() computes the frame from them, and draw() cuts it out of the sheet. Nothing advances
 * between calls, so nextChange() has to foresee exactly when frame() will step.
 */
#include "engine/picture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Picture::Picture(std::string file, Rect area, Size frameSize, std::vector<Sequence> sequences)
    : file_(std::move(file)), area_(area), frameSize_(frameSize), sequences_(std::move(sequences)) {}

void Picture::play(std::string_view name, Milliseconds now) {
    const auto found = std::find_if(sequences_.begin(), sequences_.end(),
                                    [name](const Sequence& candidate) { return candidate.name == name; });
    // Thrown before any member changes, so the running sequence goes on.
    if (found == sequences_.end()) throw std::out_of_range(file_ + " has no sequence " + std::string(name));
    current_ = found - sequences_.begin();
    startedAt_ = now;
    pausedAt_.reset();
}

const std::string& Picture::file() const {
    const Sequence* current = sequence();
    return current != nullptr && !current->sheet.empty() ? current->sheet : file_;
}

const Sequence* Picture::sequence() const {
    return sequences_.empty() ? nullptr : &sequences_[current_];
}

int Picture::frame(Milliseconds now) const {
    const Sequence* current = sequence();
    if (current == nullptr) return 1;
    if (!startedAt_) return current->frames.front();

    const Milliseconds played = pausedAt_.value_or(now) - *startedAt_;
    const bool repeats = current->loop == Sequence::forever && current->time.count() > 0;
    // A time of 0 returns here, before the division by it below.
    if (played >= current->time && !repeats) return current->frames.back();
    // With 4 frames in 1000 ms, 1300 ms played leaves 300 in this pass, and 300 * 4 / 1000 gives
    // index 1, the second entry.
    return current->frames[played % current->time * std::ssize(current->frames) / current->time];
}

Milliseconds Picture::nextChange(Milliseconds now) const {
    const Milliseconds faded = alpha.nextChange(now);
    const Sequence* current = sequence();
    if (current == nullptr || !startedAt_ || pausedAt_ || current->time.count() <= 0) return faded;

    const Milliseconds played = now - *startedAt_;
    if (played >= current->time && current->loop == Sequence::once) return faded;
    // The frame's index steps up at each whole share of the pass, as frame() counts it.
    const auto count = std::ssize(current->frames);
    const Milliseconds pass = played / current->time * current->time;
    const auto index = (played - pass) * count / current->time;
    // Rounded up because frame() rounds down. With 3 frames in 100 ms the first step is at 34: 33
    // * 3 / 100 is still 0, while 34 * 3 / 100 is 1.
    const Milliseconds step{((index + 1) * current->time.count() + count - 1) / count};
    return std::min(faded, *startedAt_ + pass + step);
}

void Picture::draw(std::vector<DrawCommand>& commands, Milliseconds now, double opacity) const {
    std::optional<Rect> part;
    // Frames count from 1, so at a width of 50 frame 3 begins at x = 100.
    if (sequence() != nullptr)
        part = {(frame(now) - 1) * frameSize_.width, 0, frameSize_.width, frameSize_.height};
    commands.emplace_back(DrawImage{file(), part, area_, opacity});
}

}  // namespace engine
