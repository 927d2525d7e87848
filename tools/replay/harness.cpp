/*
 * Owns one launch of the game at a time and steps it frame by frame. The device outlives a
 * restart, while audio, games service and game are replaced together.
 */
#include "harness.h"

#include <utility>

namespace replay {

Harness::Harness(engine::Storage& storage, engine::Graphics& graphics, DeviceSettings settings)
    : storage_(storage), graphics_(graphics), device_(std::move(settings)) {
    restart();
}

void Harness::restart() {
    // References into the old run, such as from game() or stage(), dangle after this.
    run_ = std::make_unique<Run>(device_, graphics_, storage_);
    run_->gamesService.deliverCallbacks();
}

void Harness::type(std::string text) {
    if (engine::TextField* field = game().screens().current().textField()) {
        field->takeFocus(state().clock.now());
        field->setText(std::move(text));
        game().handle(engine::KeyPressed{engine::Key::enter});
    }
    runFrame();
}

void Harness::wait(engine::Milliseconds time) {
    // Rounds up to whole frames: at 60 a second, 20 ms is 1200, plus 999, over 1000, so 2 frames.
    const auto frames = (time.count() * engine::framesPerSecond + 999) / 1000;
    for (std::int64_t frame = 0; frame < frames; ++frame) runFrame();
}

void Harness::runFrame() {
    // The sound clock moves first, so the game sees sounds that end in this frame as ended.
    run_->audio.clock.runFrame();
    run_->game.runFrame();
    run_->gamesService.deliverCallbacks();
}

const kelvarre::GameStage* Harness::stage() const {
    return dynamic_cast<const kelvarre::GameStage*>(&run_->game.screens().current());
}

std::vector<std::string> Harness::log() const {
    if (stage() == nullptr) return {};
    std::vector<std::string> entries(stage()->log().entries().begin(), stage()->log().entries().end());
    std::erase(entries, "");
    return entries;
}

}  // namespace replay
