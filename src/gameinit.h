#pragma once

#include "engine/platform.h"
#include "engine/screenmanager.h"
#include "scn/sceneunit.h"
#include "services/services.h"
#include "state/state.h"

namespace kelvarre {

/// One run of the game on a platform. It starts at the title menu, and needs no shutting down: every change
/// is saved as it happens.
class Game : public engine::Application {
public:
    /// Throws std::runtime_error if the font is missing.
    explicit Game(engine::Platform platform);

    void handle(const engine::InputEvent& event) override;
    void runFrame() override;
    [[nodiscard]] engine::DrawList drawList() const override;
    [[nodiscard]] std::int64_t framesUntilDue() const override;

    [[nodiscard]] const State& state() const { return state_; }
    [[nodiscard]] const engine::ScreenManager& screens() const { return screens_; }

private:
    State state_;
    Services services_{state_};
    Story story_{state_, services_};
    engine::ScreenManager screens_{state_.clock};
};

}  // namespace kelvarre
