/*
 * Runs the play screen: typed lines come in through the command field, and answers go out to the
 * log. A line is first tried as a command of the stage or the inventory, then handed to the
 * current scene, whose response may lead to loadStage(). Scenes turn allowEdit on and off, and a
 * per-frame check draws or removes the field to match. Old pictures stay in the view until a later
 * frame finds them faded.
 */
#include "screens/gamestage.h"

#include <utility>

#include "screens/gameover.h"
#include "services/hintmanager.h"
#include "state/levenshteindistance.h"

namespace kelvarre {
namespace {

using namespace std::chrono_literals;
using timingConstants::pictureFade;

// Removal comes 1000 ms into the 2000 ms fade, so the field goes before it is fully transparent.
constexpr auto fieldFade = 2000ms;
constexpr auto fieldRemoval = 1000ms;
constexpr std::size_t echoLimit = 24;
constexpr int attemptsBeforeReminder = 3;

}  // namespace

GameStage::GameStage(ScreenContext context)
    : context_(context),
      state_(context.state),
      flags_(state_.stageFlags),
      whileShown_(state_.clock),
      whileAlive_(state_.clock) {
    flags_.inMenu = false;
    log_ = &view.add<TextLog>(state_);
    // Canceled in willHide(), so no field is drawn after that; the clean-up of pictures runs on.
    whileShown_.everyFrame([this] { changeTextField(); });
    whileAlive_.everyFrame([this] { removePrevPicture(); });
    drawTextField();

    // If the file has gone since start-up, the game in memory goes on and is written again.
    state_.saveFile.loadGameTable();
    GameStage::loadStage(state_.gameTable.currentScene);
}

void GameStage::willHide() {
    goBackFromInventory(false);
    whileShown_.cancel();
    // Null between the destruction of one field and the drawing of the next.
    if (field_ != nullptr) field_->detach();
}

engine::TextField* GameStage::textField() {
    return fieldState_ == FieldState::shown ? &field_->textField() : nullptr;
}

// What scenes ask for.

void GameStage::loadStage(int scene) {
    flags_.inStore = false;
    flags_.numberOfAttempts = 0;
    // Closed while picture_ is still the old scene's, which deleteInventory() is given.
    goBackFromInventory(false);
    if (picture_ != nullptr) {
        picture_->alpha.fadeTo(0, pictureFade, now());
        fadingPictures_.push_back({picture_, "previous picture deleted from memory"});
    }

    sceneUnit_ = &context_.story.sceneUnit(scene);
    sceneUnit_->loadVariables();
    auto [picture, text] = sceneUnit_->createScene(*this);
    picture_ = &view.add<engine::Picture>(std::move(picture));
    picture_->fadeIn(pictureFade, now());
    log_->addLine(text + "\n\n");

    // Saved last, so that one write holds both what the entry steps changed and the new scene
    // number.
    state_.gameTable.currentScene = scene;
    state_.saveFile.saveGameTable();
}

void GameStage::addLine(std::string text) {
    log_->addLine(std::move(text));
}

void GameStage::gameOver() {
    kelvarre::gameOver(context_);
}

void GameStage::playSequence(std::string_view name) {
    picture_->play(name, now());
}

void GameStage::after(engine::Milliseconds delay, std::function<void()> callback) {
    whileShown_.after(delay, std::move(callback));
}

// Typed lines. The log grows upward, so what is added last is read first.

void GameStage::stageInputListener(CommandField::Phase phase, const std::string& line) {
    if (!CommandField::endsLine(phase) || line.empty()) return;

    const std::string testLine = lowerCase(line);
    if (stringsEqual(testLine, "quit")) {
        quit();
        return;
    }
    // Counted before the answer, so the reminder can come with the third line. A progress() step
    // in the scene can still zero the count first.
    ++flags_.numberOfAttempts;
    answer(line, testLine);
    addLine('\'' + trimLine(line, echoLimit) + "'\n");
}

void GameStage::answer(const std::string& line, const std::string& testLine) {
    const auto is = [&](std::string_view command) { return stringsEqual(testLine, command); };

    if (is("inventory")) {
        if (!inventory_) openInventory();
        reply(inventory_->getInventoryMessage());
    } else if ((is("hint") || is("hints")) && flags_.hintsAllowed) {
        flags_.numberOfAttempts = 0;
        reply(hintmanager::generateHints(state_.gameTable.currentScene, state_.gameTable, flags_));
    } else if (!inventory_ || testLine.starts_with("use ")) {
        // While the inventory is open, lines that start with "use " still reach the scene. While
        // it is closed, "go back" comes here too, and so does "hint" when hints are not allowed.
        askScene(line);
    } else if (is("go back")) {
        goBackFromInventory(true);
    } else {
        reply(inventory_->getInventoryMessage());
    }
}

void GameStage::askScene(const std::string& line) {
    auto [answer, travel, target] = sceneUnit_->getResponse(line, *this);
    if (travel) {
        // The opening text is added first, so the answer lands above it and the two read on.
        // reply() would put blank lines between them.
        loadStage(target);
        addLine(std::move(answer));
    } else {
        reply(std::move(answer));
    }
}

void GameStage::reply(std::string text) {
    // Read from the top, this gives the text, the reminder if it is due, then a gap before older
    // entries.
    addLine("\n\n");
    printHints();
    addLine(std::move(text));
}

void GameStage::printHints() {
    if (flags_.hintsAllowed && flags_.numberOfAttempts >= attemptsBeforeReminder) {
        addLine("\n(typing 'hints' will reveal some of the possible inputs)");
    }
}

void GameStage::quit() {
    flags_.numberOfAttempts = 0;
    flags_.allowEdit = false;
    flags_.wasPreviouslyInMenu = false;
    context_.fadeTo(screenName::menu);
}

// The inventory view.

void GameStage::openInventory() {
    flags_.numberOfAttempts = 0;
    flags_.inInventory = true;
    inventory_.emplace(state_).createInventory(view, *picture_);
}

void GameStage::goBackFromInventory(bool say) {
    if (!inventory_) return;
    // Must come before the reset, because the inventory hands over its picture here. The view
    // keeps that picture until it has faded.
    fadingPictures_.push_back(
        {&inventory_->deleteInventory(*picture_), "inventory picture deleted from memory"});
    inventory_.reset();
    flags_.inInventory = false;
    flags_.numberOfAttempts = 0;
    if (say) addLine("You stop looking through your stuff.\n\n");
}

// Per-frame work.

void GameStage::changeTextField() {
    // Nothing happens in the removing state. If typing is allowed again 300 ms into a removal, the
    // new field waits until the old one goes at 1000 ms.
    if (fieldState_ == FieldState::shown && !flags_.allowEdit) {
        removeTextField();
        state_.print("textField is removed");
    } else if (fieldState_ == FieldState::absent && flags_.allowEdit) {
        drawTextField();
        state_.print("textField is created");
    }
}

void GameStage::drawTextField() {
    goBackFromInventory(false);
    field_ = &view.add<CommandField>(
        state_, [this](auto phase, const auto& line) { stageInputListener(phase, line); });
    field_->fadeIn(fieldFade, now());
    fieldState_ = FieldState::shown;
}

void GameStage::removeTextField() {
    goBackFromInventory(false);
    field_->detach();
    field_->alpha.fadeTo(0, fieldFade, now());
    fieldState_ = FieldState::removing;
    // Set on whileAlive_, so the removal still happens if the screen hides meanwhile.
    whileAlive_.after(fieldRemoval, [this] { destroyTextField(); });
}

void GameStage::destroyTextField() {
    // field_ is cleared before the view removes the object, so it is not left dangling.
    view.remove(*std::exchange(field_, nullptr));
    fieldState_ = FieldState::absent;
}

void GameStage::removePrevPicture() {
    std::erase_if(fadingPictures_, [this](const FadingPicture& fading) {
        // The test also removes the picture from the view, which works because erase_if applies it
        // once per entry.
        if (fading.picture->alpha.at(now()) > 0) return false;
        view.remove(*fading.picture);
        state_.print(fading.consoleLine);
        return true;
    });
}

}  // namespace kelvarre
