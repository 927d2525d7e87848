#pragma once

#include <string>
#include <string_view>

#include "engine/screenmanager.h"
#include "scn/sceneunit.h"
#include "services/services.h"
#include "state/state.h"
#include "state/timingconstants.h"

namespace kelvarre {

namespace screenName {
constexpr std::string_view menu = "src.menu";
constexpr std::string_view gamestage = "src.gamestage";
constexpr std::string_view credits = "src.credits";
constexpr std::string_view credits2 = "src.credits2";

inline std::string ending(int number) {
    return "src.ending" + std::to_string(number);
}
}  // namespace screenName

/// What every screen is handed.
struct ScreenContext {
    State& state;
    Services& services;
    Story& story;
    engine::ScreenManager& screens;

    void fadeTo(std::string_view screen) const { screens.goTo(screen, timingConstants::screenFade); }
};

/// Tells the screen manager how to build each of the game's screens.
void defineScreens(ScreenContext context);

}  // namespace kelvarre
