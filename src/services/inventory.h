#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/group.h"
#include "engine/picture.h"
#include "state/state.h"

namespace kelvarre {

/// One opening of the inventory view: a sentence, and a picture of a hand that draws out each item in turn.
/// Both show what the player carried when it was made.
class Inventory {
public:
    explicit Inventory(State& state);

    [[nodiscard]] const std::string& getInventoryMessage() const { return inventoryMessage_; }

    /// Adds the view's picture to `view` and fades it in over the scene's.
    void createInventory(engine::Group& view, engine::Picture& scenePicture);

    /// Fades back to the scene's picture. Returns the view's, which is the caller's to remove once it is
    /// transparent.
    engine::Picture& deleteInventory(engine::Picture& scenePicture);

private:
    void crossFade(engine::Picture& from, engine::Picture& to) const;
    void showItem(std::size_t index);
    void showHand(std::size_t nextIndex);

    State& state_;
    std::string inventoryMessage_;
    std::vector<int> whatSequences_;  ///< The items' picture numbers.
    engine::Picture* inventoryPicture_ = nullptr;
    engine::Schedule cycle_;
};

}  // namespace kelvarre
