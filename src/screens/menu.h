/*
 * The title screen as an engine screen, made of text blocks and a command field that are reached
 * through pointers which start out null. Whether a game is under way is read from the game table's
 * current scene.
 */
#pragma once

#include <string>

#include "engine/textblock.h"
#include "screens/commandfield.h"
#include "screens/screens.h"

namespace kelvarre {

/// The title screen, with the list of commands that work at the moment.
class Menu : public engine::Screen {
public:
    explicit Menu(ScreenContext context);

    void willHide() override;
    // field_ must be set before this is called, as it is dereferenced here.
    [[nodiscard]] engine::TextField* textField() override { return &field_->textField(); }

private:
    void addPicture();
    void addField();
    [[nodiscard]] engine::TextBlock& addCommandText(engine::TextBlock::Align align);

    // Scene 1 counts as nothing saved: a current scene of 1 gives false, 24 gives true.
    [[nodiscard]] bool hasSavedGame() const { return state_.gameTable.currentScene != 1; }
    [[nodiscard]] std::string commandList() const;
    void updateMenuTextLine();
    void menuInputListener(CommandField::Phase phase, const std::string& line);
    void obey(const std::string& line);
    void leaveFor(std::string_view screen);

    ScreenContext context_;
    State& state_;
    engine::TextBlock* commands_ = nullptr;
    engine::TextBlock* prompt_ = nullptr;
    CommandField* field_ = nullptr;
    engine::TextBlock* placeholder_ = nullptr;
    engine::Schedule whileShown_;
};

}  // namespace kelvarre
