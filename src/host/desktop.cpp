/*
 * Puts together the desktop's window, renderer, mixer, storage and device, and lends them to the
 * engine through platform(). run() then drives the application with a main loop, while a Speaker
 * plays the mixer for just that long. The parts belong to the Desktop, so it must outlive whatever
 * uses the platform.
 */
#include "host/desktop.h"

#include <optional>
#include <utility>

#include "host/audio/mixer.h"
#include "host/audio/speaker.h"
#include "host/datafolder.h"
#include "host/desktopdevice.h"
#include "host/filestorage.h"
#include "host/mainloop.h"
#include "host/nogamesservice.h"
#include "host/sdl.h"
#include "host/system.h"
#include "host/video/renderer.h"
#include "host/video/window.h"

namespace host {
namespace {

/// For a user who has no data folder: it holds nothing, and every change fails.
class NoStorage : public engine::Storage {
public:
    explicit NoStorage(std::string cause) : cause_(std::move(cause)) {}

    // Reading finds nothing rather than failing, so only an attempt to write brings up the cause.
    [[nodiscard]] std::optional<std::string> read(const std::string& /*name*/) const override { return {}; }
    void write(const std::string& name, std::string_view /*bytes*/) override { throw failure(name); }
    std::string setAside(const std::string& name) override { throw failure(name); }

private:
    [[nodiscard]] engine::StorageError failure(const std::string& name) const {
        return engine::StorageError("Cannot write " + name + ": " + cause_);
    }

    std::string cause_;
};

std::unique_ptr<engine::Storage> openUserStorage(const std::string& application) {
    const SdlString folder(SDL_GetPrefPath("", application.c_str()));
    // SDL gives null when it cannot find or create the folder. A storage is returned even then,
    // because platform() dereferences it unchecked.
    if (!folder) return std::make_unique<NoStorage>(SDL_GetError());
    return std::make_unique<FileStorage>(system::pathFromUtf8(folder.get()));
}

}  // namespace

// The order of the members matters, as they are built from top to bottom: the window needs the
// data folder for its icon, and the device and the renderer need the window. They are destroyed in
// reverse, so the window outlives both.
struct Desktop::Parts {
    explicit Parts(const std::string& title)
        : window(title, dataFolder / "img/icon.png"), storage(openUserStorage(title)) {}

    std::filesystem::path dataFolder = findDataFolder();
    Window window;
    std::unique_ptr<engine::Storage> storage;
    DesktopDevice device{window};
    Renderer renderer{window.renderer(), dataFolder, window.screenSize(),
                      window.drawsOnWindowPixels() ? Renderer::Repaint::damaged : Renderer::Repaint::whole};
    Mixer mixer{dataFolder};
    NoGamesService gamesService;
};

Desktop::Desktop(const std::string& title) : parts_(std::make_unique<Parts>(title)) {}

Desktop::~Desktop() = default;

engine::Platform Desktop::platform() {
    return {parts_->device, parts_->renderer, parts_->mixer, *parts_->storage, parts_->gamesService};
}

void Desktop::run(engine::Application& application) {
    MainLoop loop(application, parts_->window, parts_->renderer, parts_->device);
    loop.drawIfChanged();  // The first picture does not wait for a sound device, which can be slow to open.
    // Being local, it is destroyed when the loop returns or throws, which stops the sound thread
    // while the mixer still exists.
    const Speaker speaker(parts_->mixer);
    loop.run();
}

}  // namespace host
