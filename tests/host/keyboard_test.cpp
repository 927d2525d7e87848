/*
 * Feeds hand-made SDL key events to translateKey and checks which engine key, if any, comes out.
 */
#include "host/keyboard.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace host {
namespace {

using engine::Key;

TEST(Keyboard, ShortcutsWorkOnEveryLayout) {
    // SDL's key code for a printable character is its Unicode code point. This letter sits on the
    // V key of a Russian layout, so only the scancode can reveal the paste.
    constexpr SDL_Keycode cyrillicEm = 0x43C;
    // A Latin key code outweighs the key's position. Num Lock must not hide a shortcut, while Alt
    // held with Ctrl must.
    const std::vector<std::pair<SDL_Keysym, std::optional<Key>>> cases{
        {{SDL_SCANCODE_V, SDLK_v, KMOD_NONE}, std::nullopt},
        {{SDL_SCANCODE_V, SDLK_v, KMOD_LCTRL | KMOD_NUM}, Key::paste},
        {{SDL_SCANCODE_V, SDLK_v, KMOD_LGUI}, Key::paste},
        {{SDL_SCANCODE_V, cyrillicEm, KMOD_RCTRL}, Key::paste},
        {{SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL}, Key::selectAll},            // French
        {{SDL_SCANCODE_A, SDLK_q, KMOD_LCTRL}, std::nullopt},              // French
        {{SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL | KMOD_RALT}, std::nullopt},  // Polish AltGr
        {{SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_LSHIFT}, Key::paste},
        {{SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE}, Key::enter},
        {{SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL}, Key::left},
    };
    for (const auto& [key, expected] : cases) {
        const auto pressed = translateKey(key);
        EXPECT_EQ(pressed ? std::optional(pressed->key) : std::nullopt, expected)
            << key.sym << ' ' << key.mod;
    }
}

}  // namespace
}  // namespace host
