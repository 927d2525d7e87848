/*
 * Pulls sound out of a Mixer by calling mix() directly, so in most tests time passes just as fast
 * as frames are recorded. The recordings are compared with a sine computed from the frame number,
 * with another recording, or with silence, and the channels are then asked whether they are still
 * active. Broken sounds are made in a scratch folder from whole ones. Two tests differ in their
 * clock: one hands the mixer a counter in place of a device, and the last lets a second thread do
 * the mixing.
 */
#include "host/audio/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>
#include <thread>
#include <vector>

#include "fixtures.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using testing::Each;

constexpr int loopForever = Mixer::loopForever;
// The fixtures' 441 Hz tone has a period of 100 frames at 44100 frames a second, so 4500 frames
// hold 45 whole periods. Each repeat therefore starts at the phase where the last play ended, and
// one unbroken sine can stand for several plays in a row.
constexpr int toneLength = 4500;
// A frame of sound is one pair of left and right samples; this many of them pass during one step
// of the game.
constexpr int framesPerGameFrame = sampleRate / engine::framesPerSecond;

// Moves the mixer on by exactly `frames`, so calls in a row give consecutive stretches of sound.
std::vector<Frame> record(Mixer& mixer, int frames) {
    std::vector<Frame> recording(frames);
    mixer.mix(recording);
    return recording;
}

/// How far one side of a recording strays from the fixtures' tone times `gain(frame)`. Full scale is 1.
double distanceFromTone(const std::vector<Frame>& recording, std::int16_t Frame::*side, const auto& gain) {
    double distance = 0;
    for (int frame = 0; frame < std::ssize(recording); ++frame) {
        // The phase is counted from the start of the recording, so a recording has to begin on a
        // whole period of the sound, such as after 1000 frames.
        const double tone = 0.5 * std::sin(2 * std::numbers::pi * 441 * frame / sampleRate);
        distance = std::max(distance, std::abs(recording[frame].*side / 32768.0 - tone * gain(frame)));
    }
    return distance;
}

/// What lossy coding may add. A gap of a few frames is further off.
constexpr double codingNoise = 0.04;

TEST(Mixer, RepeatsWithoutAGapAndThenEnds) {
    for (const std::string file : {"stereo.ogg", "stereo.m4a", "mono.ogg", "mono.m4a"}) {
        SCOPED_TRACE(file);
        Mixer mixer(fixtureFolder);
        // The count is of repeats after the first play, so 2 fills the three tone lengths recorded
        // next.
        mixer.play(1, file, 2, 0ms);
        const auto recording = record(mixer, 3 * toneLength);
        // A mono sound goes to both sides at full strength, while the stereo fixtures are half as
        // loud on the right.
        const double right = file.starts_with("mono") ? 1 : 0.5;
        EXPECT_LT(distanceFromTone(recording, &Frame::left, [](int) { return 1; }), codingNoise);
        EXPECT_LT(distanceFromTone(recording, &Frame::right, [&](int) { return right; }), codingNoise);
        EXPECT_THAT(record(mixer, toneLength), Each(Frame{}));
        EXPECT_FALSE(mixer.isActive(1));
    }
}

// Finer than the tone's coding noise: a decoder that carries anything over from the end of the sound fails.
TEST(Mixer, EachRepeatIsTheFirstPlayToTheSample) {
    for (const std::string file : {"stereo.ogg", "stereo.m4a"}) {
        SCOPED_TRACE(file);
        Mixer mixer(fixtureFolder);
        mixer.play(1, file, 2, 0ms);
        const auto recording = record(mixer, 3 * toneLength);
        const std::vector<Frame> firstPlay(recording.begin(), recording.begin() + toneLength);
        for (int repeat = 1; repeat <= 2; ++repeat) {
            EXPECT_TRUE(std::ranges::equal(
                firstPlay, std::span(recording).subspan(std::size_t(repeat) * toneLength, toneLength)))
                << repeat;
        }
    }
}

TEST(Mixer, AChannelIsTakenFromPlayToStop) {
    Mixer mixer(fixtureFolder);
    for (int channel = 1; channel <= Mixer::channelCount; ++channel) {
        ASSERT_EQ(mixer.findFreeChannel(), channel);
        mixer.play(channel, "mono.ogg", 0, 0ms);
    }
    // By now the sounds, which have no repeats, have ended, yet their channels stay taken until
    // stop() gives them back. With none left, findFreeChannel() returns 0.
    record(mixer, 2 * toneLength);
    EXPECT_EQ(mixer.findFreeChannel(), 0);
    mixer.stop(7);
    EXPECT_EQ(mixer.findFreeChannel(), 7);
}

TEST(Mixer, FadesInAndOutSampleBySampleUnderTheVolume) {
    Mixer mixer(fixtureFolder);
    mixer.setVolume(1, 0.8);
    mixer.play(1, "mono.ogg", loopForever, 20ms);
    // 20 ms are 882 frames, and the volume scales the whole ramp: frame 441 has a gain of 0.4.
    const auto rising = [](int frame) { return 0.8 * std::min(frame / 882.0, 1.0); };
    EXPECT_LT(distanceFromTone(record(mixer, 1000), &Frame::left, rising), codingNoise);

    // The fade-in was over after 882 of the 1000 frames recorded, so this fade starts from the
    // full 0.8. It ends the channel but leaves its volume setting as it was.
    mixer.fadeOut(1, 20ms);
    EXPECT_TRUE(mixer.isActive(1));
    const auto falling = [&](int frame) { return 0.8 - rising(frame); };
    EXPECT_LT(distanceFromTone(record(mixer, 1000), &Frame::left, falling), codingNoise);
    EXPECT_FALSE(mixer.isActive(1));
    EXPECT_EQ(mixer.volume(1), 0.8);

    mixer.play(1, "mono.ogg", loopForever, 0ms);
    // A fade of no length ends the channel at once, without waiting for the next mix().
    mixer.fadeOut(1, 0ms);
    EXPECT_FALSE(mixer.isActive(1));
}

TEST(Mixer, AFadeThatIsAskedForOnEveryFrameEndsOnTime) {
    Mixer mixer(fixtureFolder);
    mixer.setVolume(1, 0.7);
    mixer.play(1, "mono.m4a", loopForever, 0ms);
    for (int frame = 0; frame < engine::framesPerSecond / 2; ++frame) {
        EXPECT_GT(mixer.volume(1), 0);
        // Asking again for the same target must not start the 500 ms afresh. If it did, each of
        // the 30 game frames would take off a thirtieth of what is left, and about 0.25 of the 0.7
        // would still sound at the end.
        mixer.fadeTo(1, 0, 500ms);
        record(mixer, framesPerGameFrame);
    }
    EXPECT_EQ(mixer.volume(1), 0);
    // Unlike fadeOut(), a fade to volume 0 leaves the channel playing.
    EXPECT_TRUE(mixer.isActive(1));
}

/// Compares each sample with the same sound played steadily, so that a gain that moves in steps shows.
TEST(Mixer, EveryKindOfFadeIsAStraightLineToTheSample) {
    // These 882 frames are more than the 735 of one game frame, so the fade runs across two mix()
    // calls and a repeated request arrives in the middle of it.
    constexpr int fadeFrames = sampleRate / 50;
    const auto fading = [](int frame) { return std::min(frame / double(fadeFrames), 1.0); };
    const struct {
        const char* name;
        engine::Milliseconds fadeIn;
        // Called before each game frame is mixed, whereas `gain` is given the number of a sound
        // frame.
        std::function<void(Mixer&, int gameFrame)> request;
        std::function<double(int)> gain;
    } cases[] = {
        {"fade-in", 20ms, [](Mixer&, int) {}, fading},
        {"fade to a volume, asked on every frame", 0ms, [](Mixer& mixer, int) { mixer.fadeTo(1, 0.2, 20ms); },
         [&](int frame) { return 1 - 0.8 * fading(frame); }},
        {"fade-out", 0ms,
         [](Mixer& mixer, int gameFrame) {
             if (gameFrame == 0) mixer.fadeOut(1, 20ms);
         },
         [&](int frame) { return 1 - fading(frame); }},
    };
    Mixer steadyMixer(fixtureFolder);
    steadyMixer.play(1, "mono.ogg", loopForever, 0ms);
    const auto steady = record(steadyMixer, 2 * framesPerGameFrame);

    for (const auto& [name, fadeIn, request, gain] : cases) {
        SCOPED_TRACE(name);
        Mixer mixer(fixtureFolder);
        mixer.play(1, "mono.ogg", loopForever, fadeIn);
        std::vector<Frame> recording;
        for (int gameFrame = 0; gameFrame < 2; ++gameFrame) {
            request(mixer, gameFrame);
            std::ranges::copy(record(mixer, framesPerGameFrame), std::back_inserter(recording));
        }
        // Measured in whole sample steps, not in parts of full scale. Both recordings decode the
        // same file, so coding noise cancels out and the limit can be this tight.
        double distance = 0;
        for (int frame = 0; frame < std::ssize(steady); ++frame)
            distance = std::max(distance, std::abs(recording[frame].left - steady[frame].left * gain(frame)));
        EXPECT_LT(distance, 1.5);  // what rounding to whole samples may take
    }
}

TEST(Mixer, ASumThatIsTooLoudIsTurnedDownWhole) {
    Mixer mixer(fixtureFolder);
    for (int channel = 1; channel <= 4; ++channel) mixer.play(channel, "mono.ogg", loopForever, 0ms);
    record(mixer, 1000);
    // Four tones of 0.5 would add up to a peak of 2. Turned down as a whole to full scale, they
    // look like one tone with a gain of 2; clipped peaks would not fit the sine. Halving the sum
    // of four also leaves twice one sound's coding noise.
    EXPECT_LT(distanceFromTone(record(mixer, 1000), &Frame::left, [](int) { return 2; }), 2 * codingNoise);
}

using BrokenSoundTest = FolderTest;

TEST_F(BrokenSoundTest, IsReportedOnceAndIsSilenceThatLastsOnlyIfItLoopsForever) {
    std::vector<std::string> files;
    for (const std::string ending : {".ogg", ".m4a"}) {
        const std::string whole = readFile(fixtureFolder / ("mono" + ending));
        writeFile(folder / ("empty" + ending), "");
        writeFile(folder / ("cut" + ending), whole.substr(0, whole.size() - 10));
        // The length stays the same and just the last 200 bytes are overwritten, yet the sound
        // must be silent from its very start.
        writeFile(folder / ("damaged" + ending),
                  whole.substr(0, whole.size() - 200) + std::string(200, '\x7F'));
        // A sound at a sample rate other than the mixer's counts as broken too.
        copy_file(fixtureFolder / ("48000hz" + ending), folder / ("48000hz" + ending));
        for (const char* name : {"missing", "empty", "cut", "damaged", "48000hz"})
            files.push_back(name + ending);
    }
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Mixer mixer(folder);
        const auto keepAsking = [&] {
            mixer.play(1, file, loopForever, 0ms);
            record(mixer, toneLength);
            // A whole sound with 2 repeats would last three tone lengths. The broken one must have
            // ended after the single length recorded below.
            mixer.play(2, file, 2, 0ms);
            mixer.stop(1);
            mixer.play(1, file, loopForever, 0ms);
        };
        // Three plays on two channels, with a stop between them, share one report.
        EXPECT_EQ(countErrorLines(keepAsking), 1);
        EXPECT_THAT(record(mixer, toneLength), Each(Frame{}));
        EXPECT_TRUE(mixer.isActive(1));
        EXPECT_FALSE(mixer.isActive(2));
    }
}

TEST_F(BrokenSoundTest, UnheardSoundsDecodeNothingAndEndAfterTheLengthInTheirHeaders) {
    // Sound data that no decoder would take, behind a sound header that is whole.
    const std::string whole = readFile(fixtureFolder / "stereo.m4a");
    const std::size_t middle = whole.size() / 2;
    writeFile(folder / "garbled.m4a",
              whole.substr(0, middle) + std::string(64, '\x7F') + whole.substr(middle + 64));
    for (const std::string ending : {".ogg", ".m4a"}) {
        SCOPED_TRACE(ending);
        copy_file(fixtureFolder / ("stereo" + ending), folder / ("stereo" + ending),
                  std::filesystem::copy_options::overwrite_existing);
        Mixer mixer(folder);
        std::int64_t played = 0;
        mixer.play(3, "stereo" + ending, loopForever, 0ms);  // Opened while there was still a device.
        // From here the mixer reads the time from `played`, in sound frames, and the test moves it
        // by hand without mixing.
        mixer.playUnheard([&] { return played; });
        EXPECT_EQ(countErrorLines([&] {
                      mixer.play(1, "garbled.m4a", 1, 0ms);
                      mixer.play(2, "stereo" + ending, 0, 0ms);
                      mixer.fadeOut(3, 1s);
                  }),
                  0);
        played = toneLength - 1;
        EXPECT_TRUE(mixer.isActive(1));
        EXPECT_TRUE(mixer.isActive(2));
        // Without repeats the sound ends at frame 4500 exactly, while the one with a single repeat
        // lasts until 9000.
        played = toneLength;
        EXPECT_FALSE(mixer.isActive(2));
        played = 2 * toneLength - 1;
        EXPECT_TRUE(mixer.isActive(1));
        EXPECT_TRUE(mixer.isActive(3));
        // One second has passed, which is the length of the fade-out on channel 3.
        played = sampleRate;
        EXPECT_FALSE(mixer.isActive(1));
        EXPECT_FALSE(mixer.isActive(3)) << "faded out";
    }
}

// This is for ThreadSanitizer to judge.
TEST(Mixer, ChannelsMayBeUsedWhileAnotherThreadMixes) {
    Mixer mixer(fixtureFolder);
    // Declared after the mixer and so destroyed before it: the jthread's destructor asks for a
    // stop and joins, and the mixer outlives the last mix().
    const std::jthread speaker([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            record(mixer, 1024);
            std::this_thread::sleep_for(100us);
        }
    });
    for (int round = 0; round < 20; ++round) {
        const int channel = mixer.findFreeChannel();
        mixer.setVolume(channel, 0.5);
        mixer.play(channel, round % 2 == 0 ? "stereo.ogg" : "stereo.m4a", loopForever, 10ms);
        // Fades move on as the other thread mixes, so the loops below poll until it has carried
        // each one to its end.
        mixer.fadeTo(channel, 1, 100ms);
        while (mixer.volume(channel) < 1) std::this_thread::yield();
        mixer.fadeOut(channel, 50ms);
        while (mixer.isActive(channel)) std::this_thread::yield();
        mixer.stop(channel);
    }
    EXPECT_EQ(mixer.findFreeChannel(), 1);
}

}  // namespace
}  // namespace host
