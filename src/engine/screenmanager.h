#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/group.h"
#include "engine/textfield.h"

namespace engine {

/// A screen is built anew for every visit, and destroyed once it has faded out.
class Screen {
public:
    virtual ~Screen() = default;

    /// Called before the next screen is built and this one begins to fade out.
    virtual void willHide() {}

    /// The field that takes input while this is the current screen, if any.
    [[nodiscard]] virtual TextField* textField() { return nullptr; }

    /// All that the screen shows.
    Group view;
};

class ScreenManager {
public:
    using Builder = std::function<std::unique_ptr<Screen>()>;

    explicit ScreenManager(const Clock& clock) : clock_(clock) {}

    void define(std::string_view name, Builder build);

    /// Goes to a screen through black: what shows fades out over the first half of `fade`, and the new
    /// screen, built at once, fades in over the second. A change that is still running is cut short from
    /// where it got; a screen that has not begun to show is dropped. The current screen may call this: it
    /// lives on at least until the end of the frame.
    void goTo(std::string_view name, Milliseconds fade);

    /// The screen last gone to, from the start of its fade. There must be one.
    [[nodiscard]] Screen& current() const { return *current_; }
    [[nodiscard]] const std::string& currentName() const { return currentName_; }

    /// Frees the previous screen if it has faded out. Call it at the end of each frame.
    void removeHiddenScreen();

    /// The moment until which a change of screen keeps the picture moving.
    [[nodiscard]] Milliseconds fadeEnd() const { return fadeEnd_; }

    void draw(std::vector<DrawCommand>& commands) const;

    /// What draw() gives stays as it is now until then, unless the screens are changed from outside.
    [[nodiscard]] Milliseconds nextChange() const;

private:
    const Clock& clock_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Screen> previous_;
    std::unique_ptr<Screen> current_;
    std::unique_ptr<Screen> dropped_;  ///< Gone before it showed, and freed at the end of the frame.
    std::string currentName_;
    Milliseconds fadeEnd_{};
};

}  // namespace engine
