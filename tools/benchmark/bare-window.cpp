// The yardstick for the game's launch, memory and idling: an SDL window of the game's size, drawn in one
// colour by the same software renderer, that waits for events until it is closed.
//
//     kelvarre-bare-window WIDTH HEIGHT

#include <SDL.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        SDL_Log("usage: kelvarre-bare-window WIDTH HEIGHT");
        return EXIT_FAILURE;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("Cannot open a window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::stoi(argv[1]), std::stoi(argv[2]), SDL_WINDOW_RESIZABLE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        SDL_Log("Cannot draw in a window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }

    for (SDL_Event event{.type = SDL_WINDOWEVENT}; event.type != SDL_QUIT; SDL_WaitEvent(&event)) {
        if (event.type != SDL_WINDOWEVENT) continue;
        SDL_SetRenderDrawColor(renderer, 90, 60, 40, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
