/*
 * Shows the main menu and obeys what is typed there. The list of commands is rebuilt on each
 * frame, so it follows the saved game and the achievements connection. obey() checks for a saved
 * game again when a line ends. Commands that leave the menu turn typing off and fade to another
 * screen, while the others go to the achievements service.
 */
#include "screens/menu.h"

#include "engine/picture.h"
#include "state/levenshteindistance.h"

namespace kelvarre {

using namespace std::chrono_literals;
using engine::TextBlock;

Menu::Menu(ScreenContext context) : context_(context), state_(context.state), whileShown_(state_.clock) {
    state_.stageFlags.allowEdit = true;
    state_.stageFlags.inMenu = true;

    addPicture();
    commands_ = &addCommandText(TextBlock::Align::right);
    prompt_ = &addCommandText(TextBlock::Align::left);
    prompt_->setText("type:");
    updateMenuTextLine();
    whileShown_.everyFrame([this] { updateMenuTextLine(); });
    addField();
}

void Menu::willHide() {
    whileShown_.cancel();
    field_->detach();
}

void Menu::addPicture() {
    constexpr engine::Size frame{300, 450};
    const LayoutValues& layout = state_.layoutValues;
    const auto area = engine::Rect::centeredOn(
        {layout.mX, layout.mY},
        {frame.width * layout.menuSpriteScaleX, frame.height * layout.menuSpriteScaleY});
    const engine::Sequence loop{"sequence1", {1, 2, 3, 4}, 3000ms, engine::Sequence::forever};
    view.add<engine::Picture>("img/menu.png", area, frame, std::vector{loop})
        .play(loop.name, state_.clock.now());
}

// Both blocks share one middle and width, so right alignment puts the commands at the right edge
// and left alignment puts the prompt at the left.
TextBlock& Menu::addCommandText(TextBlock::Align align) {
    const LayoutValues& layout = state_.layoutValues;
    return view.add<TextBlock>(state_.platform.graphics, engine::Point{layout.dW / 2, 0},
                               TextBlock::Style{layout.dPW - 2 * layout.padding, layout.fontSize, align});
}

void Menu::addField() {
    constexpr engine::Color gray{96 / 255.0, 96 / 255.0, 96 / 255.0};
    const LayoutValues& layout = state_.layoutValues;
    field_ = &view.add<CommandField>(
        state_, [this](auto phase, const auto& line) { menuInputListener(phase, line); });

    // Takes the field's own font size, so the placeholder matches what is typed in its place.
    const TextBlock::Style style{
        .width = layout.textFieldWidth, .fontSize = field_->textField().fontSize(), .color = gray};
    placeholder_ = &view.add<TextBlock>(state_.platform.graphics, engine::Point{layout.textFieldX, 0}, style,
                                        "type here");
    placeholder_->centerVerticallyOn(layout.textFieldY);
}

// The longest list has five lines: on Android, with a saved game and a connection, it is continue,
// start a new game, achievements, logout and credits.
std::string Menu::commandList() const {
    const bool onAndroid = state_.platformName == PlatformName::android;
    std::string list = hasSavedGame() ? "continue\nstart a new game\n" : "play\n";
    if (context_.services.achievementsmanager.connectionStatus()) {
        list += onAndroid ? "achievements\nlogout\n" : "achievements\n";
    } else if (onAndroid) {
        list += "login\n";
    }
    return list + "credits";
}

void Menu::updateMenuTextLine() {
    const LayoutValues& layout = state_.layoutValues;
    // Shorter lists are centered in the room of the longest. With a font size of 20 that room is
    // 128.92, so the middle lies 64.46 above the bottom padding.
    const double roomForLongestList = layout.fontSize * 6.446;
    commands_->setText(commandList());
    commands_->centerVerticallyOn(layout.dPH - layout.padding - roomForLongestList / 2);
    prompt_->setTop(commands_->top());
}

void Menu::menuInputListener(CommandField::Phase phase, const std::string& line) {
    // The placeholder returns when a line ends, as the field is then cleared, and is hidden in
    // other phases.
    placeholder_->alpha.set(CommandField::endsLine(phase) ? 1 : 0);
    if (CommandField::endsLine(phase)) obey(lowerCase(line));
}

void Menu::obey(const std::string& line) {
    AchievementsManager& achievements = context_.services.achievementsmanager;
    const auto is = [&](std::string_view command) { return stringsEqual(line, command); };

    // Follows the list on show: "continue" with a saved game, "play" without. A line that matches
    // no command is ignored.
    if (is(hasSavedGame() ? "continue" : "play")) {
        leaveFor(screenName::gamestage);
    } else if (is("start a new game") && hasSavedGame()) {
        // Comes before leaving, since the stage loads the save file as it is built.
        state_.saveFile.resetSaveFile();
        leaveFor(screenName::gamestage);
    } else if (is("login")) {
        achievements.login();
    } else if (is("logout")) {
        achievements.logout();
    } else if (is("achievements") || is("achievement")) {
        achievements.showAchievements();
    } else if (is("credits")) {
        leaveFor(screenName::credits);
    }
}

void Menu::leaveFor(std::string_view screen) {
    // Lines typed during the fade are thus dropped; entering a scene or the menu allows typing
    // again.
    state_.stageFlags.allowEdit = false;
    context_.fadeTo(screen);
}

}  // namespace kelvarre
