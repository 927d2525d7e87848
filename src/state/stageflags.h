#pragma once

namespace kelvarre {

/// What the screens, the scenes and the services tell each other. None of it is saved.
struct StageFlags {
    bool allowEdit = false;            ///< Typing is allowed. The stage's text field follows a frame later.
    int numberOfAttempts = 0;          ///< Lines typed since the player last made progress.
    bool inInventory = false;          ///< The inventory view is open.
    bool inStore = false;              ///< The current scene is the store's counter.
    bool inMenu = false;               ///< Any screen but the stage is shown.
    bool wasPreviouslyInMenu = false;  ///< `inMenu` as the audio manager last saw it.
    bool hintsAllowed = true;
    bool doorOpen = false;  ///< The cemetery's guard stands in his doorway.
};

}  // namespace kelvarre
