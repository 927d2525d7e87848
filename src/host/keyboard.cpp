/*
 * Turns a key press and its modifiers into an editing command for the engine. Shortcuts are looked
 * up first, and only a key that is none of them is taken for a plain editing key, so Shift with
 * Delete cuts while Delete alone erases. The result also carries whether Shift and the platform's
 * word modifier were down.
 */
#include "host/keyboard.h"

namespace host {
namespace {

using engine::Key;

#ifdef __APPLE__
constexpr SDL_Keymod wordModifier = KMOD_ALT;
#else
constexpr SDL_Keymod wordModifier = KMOD_CTRL;
#endif

// True if at least one of the given modifiers is down; KMOD_SHIFT, for one, covers the left and
// the right key.
bool isDown(const SDL_Keysym& key, int modifiers) {
    return (key.mod & modifiers) != 0;
}

/// The key's letter; on a layout without Latin letters, the one that a US keyboard has in its place.
SDL_Keycode latinLetter(const SDL_Keysym& key) {
    const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // Letters beyond ASCII have codes above SDLK_DELETE, which is 127. On a Cyrillic layout, the
    // key in the place of C is 2 scancodes after A, which gives SDLK_c. Insert has a high code
    // too, but is no letter key and stays as it is.
    return key.sym > SDLK_DELETE && isLetterKey ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::optional<Key> shortcut(const SDL_Keysym& key) {
    if (isDown(key, KMOD_SHIFT) && key.sym == SDLK_INSERT) return Key::paste;
    if (isDown(key, KMOD_SHIFT) && key.sym == SDLK_DELETE) return Key::cut;
    if (isDown(key, KMOD_GUI) && key.sym == SDLK_LEFT) return Key::home;
    if (isDown(key, KMOD_GUI) && key.sym == SDLK_RIGHT) return Key::end;

    // Some systems report AltGr, which types letters, as Ctrl with Alt.
    if (!isDown(key, KMOD_CTRL | KMOD_GUI) || isDown(key, KMOD_ALT)) return std::nullopt;
    switch (latinLetter(key)) {
        case SDLK_a: return Key::selectAll;
        case SDLK_x: return Key::cut;
        case SDLK_c:
        case SDLK_INSERT: return Key::copy;
        case SDLK_v: return Key::paste;
        default: return std::nullopt;
    }
}

std::optional<Key> editingKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_HOME: return Key::home;
        case SDLK_END: return Key::end;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_DELETE: return Key::erase;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<engine::KeyPressed> translateKey(const SDL_Keysym& key) {
    auto meaning = shortcut(key);
    if (!meaning) meaning = editingKey(key);
    if (!meaning) return std::nullopt;
    return engine::KeyPressed{
        .key = *meaning, .selecting = isDown(key, KMOD_SHIFT), .byWord = isDown(key, wordModifier)};
}

}  // namespace host
