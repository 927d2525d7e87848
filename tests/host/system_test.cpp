/*
 * Opens a font, pictures, sounds and saved files from one folder with an unusual name, then checks
 * that muted errors come back afterwards.
 */
#include "host/system.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "fixtures.h"
#include "host/audio/decoder.h"
#include "host/console.h"
#include "host/filestorage.h"
#include "host/offscreen.h"
#include "host/video/pngfile.h"

namespace host {
namespace {

using FolderNameTest = FolderTest;

// The folder's name has letters that no single-byte code page holds, as a player's folder may on Windows.
TEST_F(FolderNameTest, EveryKindOfFileOpensFromIt) {
    const auto data = folder / system::pathFromUtf8("Kelvärre");
    create_directories(data / "fnt");
    copy_file(sourceFolder / "fnt/Courier Prime.otf", data / "fnt/Courier Prime.otf");
    copy_file(fixtureFolder / "veil.png", data / "veil.png");

    OffscreenGraphics graphics(data, {8, 8});
    graphics.setFont("fnt/Courier Prime");
    EXPECT_GT(graphics.textWidth("W", 10), 0);
    // A picture that fails to load is reported on standard error instead of thrown, so the error
    // lines have to be counted.
    EXPECT_EQ(countErrorLines([&] {
                  graphics.draw({.commands = {engine::DrawImage{"veil.png", {}, {0, 0, 8, 8}}}});
              }),
              0);
    graphics.savePng(data / "shot.png");
    EXPECT_EQ(readPng(data / "shot.png").surface->w, 8);

    for (const char* sound : {"mono.ogg", "mono.m4a"}) {
        copy_file(fixtureFolder / sound, data / sound);
        EXPECT_FALSE(openSound(data / sound)->decode().empty()) << sound;
    }

    // The test does not create this folder; the storage has to do so by the time it writes.
    FileStorage storage(data / system::pathFromUtf8("jörg"));
    storage.write("saveFile.json", "{}");
    // Read without the storage first, since a wrongly encoded name could still be read back by the
    // code that wrote it.
    EXPECT_EQ(readFile(data / system::pathFromUtf8("jörg/saveFile.json")), "{}");
    EXPECT_EQ(storage.read("saveFile.json"), "{}");
}

TEST(MutedErrors, DropAllThatIsWrittenToStandardErrorUntilTheyEnd) {
    testing::internal::CaptureStderr();
    {
        // The capture is already in place here, so ending the mute must restore that stream for
        // "kept" to reach it.
        const MutedErrors muted;
        std::fputs("dropped\n", stderr);
    }
    std::fputs("kept\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kept\n");
}

}  // namespace
}  // namespace host
