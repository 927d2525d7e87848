#include <cstdlib>
#include <exception>
#include <iostream>

#include "gameinit.h"
#include "host/desktop.h"

int main() try {
    host::Desktop desktop("Kelvarre");
    kelvarre::Game game(desktop.platform());
    desktop.run(game);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "Kelvarre cannot run: " << error.what() << '\n';
    return EXIT_FAILURE;
}
