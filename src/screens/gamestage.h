/*
 * Declares the play screen, which is also the Stage that scenes act on. Stage is a private base,
 * so scenes reach it through the reference that the class passes to them. The log, field and
 * pictures live in the view, and the class keeps plain pointers to them. Two schedules separate
 * what ends when the screen hides from what must run on.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scn/stage.h"
#include "screens/commandfield.h"
#include "screens/screens.h"
#include "screens/textlog.h"
#include "services/inventory.h"

namespace kelvarre {

/// The play screen. It resumes the saved scene, answers the commands that work everywhere, and hands every
/// other line to the current scene.
class GameStage : public engine::Screen, private Stage {
public:
    explicit GameStage(ScreenContext context);

    void willHide() override;
    [[nodiscard]] engine::TextField* textField() override;

    [[nodiscard]] const TextLog& log() const { return *log_; }

    /// The current scene's, also while the inventory hides it.
    [[nodiscard]] const engine::Picture& picture() const { return *picture_; }

private:
    // The removing state lasts from the start of the fade until the field is destroyed, and keeps
    // a second field from being drawn meanwhile.
    enum class FieldState { shown, removing, absent };

    // A picture that leaves the view once its alpha is 0, and the line printed then.
    struct FadingPicture {
        const engine::Picture* picture;
        const char* consoleLine;
    };

    void loadStage(int scene) override;
    void addLine(std::string text) override;
    void gameOver() override;
    void playSequence(std::string_view name) override;
    void after(engine::Milliseconds delay, std::function<void()> callback) override;

    void stageInputListener(CommandField::Phase phase, const std::string& line);
    void answer(const std::string& line, const std::string& testLine);
    void askScene(const std::string& line);
    void reply(std::string text);
    void printHints();
    void quit();

    void openInventory();
    // Does nothing if the inventory is closed, so callers need not check.
    void goBackFromInventory(bool say);

    void changeTextField();
    void drawTextField();
    void removeTextField();
    void destroyTextField();
    void removePrevPicture();

    [[nodiscard]] engine::Milliseconds now() const { return state_.clock.now(); }

    ScreenContext context_;
    State& state_;
    StageFlags& flags_;
    TextLog* log_ = nullptr;
    CommandField* field_ = nullptr;
    FieldState fieldState_ = FieldState::absent;
    SceneUnit* sceneUnit_ = nullptr;
    engine::Picture* picture_ = nullptr;
    std::vector<FadingPicture> fadingPictures_;
    std::optional<Inventory> inventory_;
    // Scene timers run here, so a pending one is dropped when the screen hides.
    engine::Schedule whileShown_;
    engine::Schedule whileAlive_;
};

}  // namespace kelvarre
