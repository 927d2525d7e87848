/*
 * Words the shopkeeper's answers and carries out purchases on the game table.
 * getPurchaseResponse() looks for the item whose phrases fit the line and lets objectionTo()
 * decide whether the sale may go ahead; the table changes only if there is no objection. A line
 * that fits no item gets the refusal and the terms, which are put together from the prices, the
 * player's cash and the current job.
 */
#include "services/ingamestoremanager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "services/wording.h"
#include "state/levenshteindistance.h"
#include "state/quests.h"

namespace kelvarre::ingamestoremanager {
namespace {

// A bare pointer, so whatever is added to it must already be a std::string. That is why the sums
// below are bracketed or wrap it first.
constexpr const char* refusal = "You don't want to do that. ";

struct Item {
    std::string name;
    int price;
    Flag flag;
    std::string handedOver;   ///< "He hands you ..."
    std::string alreadyHeld;  ///< "You already have ..."
    // Views of string literals, which stay valid after the list from stock() is gone.
    std::vector<std::string_view> phrases;
};

std::vector<Item> stock() {
    return {
        {"a gun",
         10,
         Flag::haveGun,
         "a gun",
         "a gun",
         {"buy gun", "buy a gun", "buy the gun", "purchase gun", "purchase a gun", "purchase the gun"}},
        {"sleeping pills",
         5,
         Flag::haveSleepingPills,
         "some sleeping pills",
         "some sleeping pills",
         {"buy sleeping pills", "buy some sleeping pills", "buy the sleeping pills",
          "purchase sleeping pills", "purchase some sleeping pills", "purchase the sleeping pills",
          "buy pills", "buy some pills", "buy the pills", "purchase pills", "purchase some pills",
          "purchase the pills"}},
        {"fireworks",
         4,
         Flag::haveGunpowder,
         "some fireworks",
         "fireworks",
         {"buy fireworks", "buy some fireworks", "buy the fireworks", "purchase fireworks",
          "purchase some fireworks", "purchase the fireworks"}},
    };
}

std::string priceSentence() {
    const std::vector<Item> items = stock();
    std::vector<std::string> offers;
    for (const Item& item : items) {
        // Counted before the offer is added: with three items only the third sees 2 + 1 == 3, so
        // the dollars are written once, after the last price.
        const bool isLast = offers.size() + 1 == items.size();
        offers.push_back(item.name + " for " +
                         (isLast ? addDollarsToString(item.price) : std::to_string(item.price)));
    }
    return "You can buy " + listed(offers) + ".";
}

std::string cashSentence(const GameTable& gameTable) {
    return "You have " + addDollarsToString(gameTable.cash) + ".";
}

/// Empty, or begins with a blank.
std::string jobSentence(const GameTable& gameTable) {
    // The order matters, as the first quest here that has been given decides the sentence and the
    // rest are not looked at.
    for (const Quest& quest : {postcardQuest, firewoodQuest, cactusQuest}) {
        if (!gameTable.has(quest.given)) continue;
        if (quest.isOver(gameTable))
            return " Check back tomorrow to see if the shopkeeper has any work for you.";
        return " The shopkeeper promised to pay you for some " + std::string(quest.goods) + ".";
    }
    return {};
}

std::string terms(const GameTable& gameTable) {
    return priceSentence() + " " + cashSentence(gameTable) + jobSentence(gameTable);
}

std::optional<std::string> objectionTo(const Item& item, const GameTable& gameTable) {
    // The third day cannot be finished without fireworks, so the money for them must not go elsewhere.
    const bool isThirdDay = gameTable.currentScene == 100 || gameTable.currentScene == 142;
    // In scene 100, with 10 in cash and no fireworks yet, a gun is refused here although the money
    // would do, while fireworks go on to the checks below.
    if (item.flag == Flag::haveGunpowder) {
        if (gameTable.has(Flag::acrobatsHappy))
            return std::string(refusal) + "You don't really neeed any more fireworks.";
    } else if (isThirdDay && !gameTable.has(Flag::haveGunpowder)) {
        return refusal + ("There are items that you need much more than " + item.name + " right now.");
    }

    // Comes before the price, so an item already held is named as such even when the cash would
    // not cover it.
    if (item.flag == Flag::haveGun ? gameTable.hasAGun() : gameTable.has(item.flag)) {
        return refusal + ("You already have " + item.alreadyHeld + ".");
    }
    // Cash equal to the price is enough: 5 buys the sleeping pills and leaves 0.
    if (gameTable.cash < item.price) {
        return cashSentence(gameTable) + " You don't have enough money to buy " + item.name + "." +
               jobSentence(gameTable);
    }
    return std::nullopt;
}

}  // namespace

std::string getSceneDescription(const GameTable& gameTable) {
    return "You see the shop's inventory in front of you. " + terms(gameTable);
}

std::string getWrongAnswer(const GameTable& gameTable) {
    return refusal + terms(gameTable);
}

std::string getPurchaseResponse(std::string_view line, State& state, AudioManager& audioManager) {
    const auto isTyped = [line](std::string_view phrase) { return stringsEqual(line, phrase); };
    for (const Item& item : stock()) {
        if (std::none_of(item.phrases.begin(), item.phrases.end(), isTyped)) continue;
        // Ends the search, so an objection to the first item that fits is the whole answer and
        // nothing has been changed.
        if (const auto objection = objectionTo(item, state.gameTable)) return *objection;

        state.gameTable.flags[item.flag] = true;
        // Cannot fall below zero, as objectionTo() has compared the cash with the price. Saving
        // comes after both changes, so that one save covers the item and the payment.
        state.gameTable.cash -= item.price;
        state.saveFile.saveGameTable();
        audioManager.playPickup();
        return "You hand the money to the shopkeeper. He hands you " + item.handedOver + ".";
    }
    return getWrongAnswer(state.gameTable);
}

}  // namespace kelvarre::ingamestoremanager
