/*
 * Starts the game and serves its host: events go to the current screen's text field, the clock
 * drives a frame, and the screens fill the draw list. The display is set up before the state is
 * constructed, since its measurements are an argument of that constructor. The screens are defined
 * once state, services and story exist.
 */
#include "gameinit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "config.h"
#include "screens/screens.h"

namespace kelvarre {
namespace {

void printValue(engine::Device& device, const std::string& label, double value) {
    // The longest finite result has 21 characters, as in -1.2345678901234e+308, so 32 bytes hold
    // it with its terminator.
    std::array<char, 32> digits{};
    std::snprintf(digits.data(), digits.size(), "%.14g", value);
    device.print(label + ": " + digits.data());
}

LayoutValues setUpDisplay(engine::Platform platform) {
    engine::Device& device = platform.device;
    platform.graphics.setTextureFilter(engine::TextureFilter::nearest);
    device.hideStatusBar();
    platform.graphics.setFont(LayoutValues::font);

    const engine::Insets insets = device.safeAreaInsets();
    printValue(device, "Top inset", insets.top);
    printValue(device, "Left inset", insets.left);
    printValue(device, "Bottom inset", insets.bottom);
    printValue(device, "Right inset", insets.right);

    const engine::Size screen = device.pixelSize();
    const engine::Size content = config::contentSize(screen);
    printValue(device, "Display width", content.width);
    printValue(device, "Display height", content.height);
    printValue(device, "Display pixel width", screen.width);
    printValue(device, "Display pixel height", screen.height);
    // Only the top inset goes into the layout; the other three are just printed.
    return {.dW = content.width,
            .dH = content.height,
            .dPW = screen.width,
            .dPH = screen.height,
            .topInset = insets.top};
}

}  // namespace

Game::Game(engine::Platform platform) : state_(platform, setUpDisplay(platform)) {
    services_.audioManager.init();
    if (!state_.saveFile.loadGameTable()) state_.saveFile.saveGameTable();
    services_.achievementsmanager.init();

    defineScreens({state_, services_, story_, screens_});
    // The menu has to be defined before it can be shown.
    screens_.goTo(screenName::menu, {});
}

void Game::handle(const engine::InputEvent& event) {
    // Without a text field on the current screen the event is dropped.
    if (engine::TextField* field = screens_.current().textField()) field->handle(event, state_.clock.now());
}

void Game::runFrame() {
    state_.clock.runFrame();
    screens_.removeHiddenScreen();
}

std::int64_t Game::framesUntilDue() const {
    const engine::Clock& clock = state_.clock;
    // The earlier moment counts; engine::never is the greatest value, so it loses against a real
    // one.
    return clock.framesUntil(std::min(clock.nextTimer(), screens_.nextChange()));
}

engine::DrawList Game::drawList() const {
    engine::DrawList list{.origin = state_.layoutValues.origin()};
    screens_.draw(list.commands);
    return list;
}

}  // namespace kelvarre
