/*
 * Plays one sound file through its decoder, pass after pass, until the loops are used up. A heard
 * stream advances by take(), an unheard one by skip(), which only does arithmetic on the length.
 * Errors from the decoder end in fail(), which drops it, and a missing decoder is what marks the
 * stream as failed.
 */
#include "host/audio/stream.h"

#include <algorithm>
#include <utility>

#include "engine/audiochannels.h"
#include "host/console.h"
#include "host/system.h"

namespace host {

Stream::Stream(std::filesystem::path file, int loopCount, Hearing hearing)
    : file_(std::move(file)), loopsLeft_(loopCount) {
    try {
        decoder_ = openSound(file_);
        if (hearing == Hearing::heard) {
            decoded_ = decodeStart();
        } else if (decoder_->length() == 0) {
            // skip() measures passes by the length, and with 0 it would have nothing to measure
            // by.
            throw SoundError("it holds no sound");
        } else {
            unheardAt_ = 0;
        }
    } catch (const SoundError& error) {
        fail(error);
    }
}

void Stream::skip(std::uint64_t frames) {
    if (hasFailed() || isPlayedOut_) return;
    if (!unheardAt_) unheardAt_ = 0;  // Opened before the sound device went, it is heard no more.
    const std::uint64_t length = decoder_->length();
    *unheardAt_ += frames;
    // With a length of 1000 and one loop left, position 1200 becomes 200 with no loops left, and a
    // later 1100 ends the stream. When looping forever, 3500 becomes 500 in one step.
    while (*unheardAt_ >= length && !isPlayedOut_) {
        if (loopsLeft_ == 0) {
            isPlayedOut_ = true;
        } else {
            if (loopsLeft_ > 0) --loopsLeft_;
            // A stream that loops forever need not count its passes.
            *unheardAt_ = loopsLeft_ < 0 ? *unheardAt_ % length : *unheardAt_ - length;
        }
    }
}

std::span<const Frame> Stream::take(std::size_t limit) {
    if (hasFailed() || isPlayedOut_ || unheardAt_) return {};
    try {
        if (decoded_.empty()) decoded_ = decode();
    } catch (const SoundError& error) {
        fail(error);
    }
    const auto taken = decoded_.first(std::min(limit, decoded_.size()));
    decoded_ = decoded_.subspan(taken.size());
    return taken;
}

bool Stream::hasEnded() const {
    // A failed stream that loops forever stays active in silence, as the sound itself would have.
    return hasFailed() ? loopsLeft_ != engine::AudioChannels::loopForever : isPlayedOut_;
}

std::span<const Frame> Stream::decode() {
    if (const auto frames = decoder_->decode(); !frames.empty()) return frames;
    if (loopsLeft_ == 0) {
        isPlayedOut_ = true;
        return {};
    }
    if (loopsLeft_ > 0) --loopsLeft_;
    decoder_->rewind();
    return decodeStart();
}

std::span<const Frame> Stream::decodeStart() {
    const auto frames = decoder_->decode();
    // Without this, a file with no frames that loops forever would be rewound without end.
    if (frames.empty()) throw SoundError("it holds no sound");
    return frames;
}

void Stream::fail(const SoundError& error) {
    decoder_.reset();
    printErrorLine("Cannot play " + system::utf8(file_) + ": " + error.what());
}

}  // namespace host
