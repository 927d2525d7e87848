/*
 * Builds the desktop, runs the game on it, and reports a standard exception only after both are
 * destroyed, since the handler encloses main's whole body.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "gameinit.h"
#include "host/desktop.h"
#include "host/system.h"

int main() try {
    host::Desktop desktop("Kelvarre");
    kelvarre::Game game(desktop.platform());
    desktop.run(game);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    const std::string title = "Kelvarre cannot run";
    std::cerr << title << ": " << error.what() << '\n';
    host::system::showFatalError(title, error.what());
    return EXIT_FAILURE;
}
