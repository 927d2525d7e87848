// Whatever a player types, in whatever scene, the game answers, keeps its file in step with the game in
// memory and has no trouble to report.
//
// The first byte chooses the scene. The second says how the lines come: in its lowest bit, whether through
// the keyboard, or else put in the field whole, as a paste of any length could; in the next three, how long
// the player waits after each line, in quarter seconds. Each further line of the input is typed, and Enter
// pressed. On the keyboard, byte 1 presses the key that the next byte chooses, byte 2 has an input method
// compose what follows up to the next of these two, and all else is typed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/player.h"

namespace {

using namespace kelvarre;

void typeOnTheKeyboard(Player& player, std::string_view line) {
    constexpr char pressKey = 1;
    constexpr char compose = 2;
    if (engine::TextField* field = player.game().screens().current().textField())
        field->takeFocus(engine::Milliseconds{});
    while (!line.empty()) {
        const char lead = line.front();
        if (lead == pressKey && line.size() >= 2) {
            const auto choice = static_cast<unsigned char>(line[1]);
            player.game().handle(engine::KeyPressed{.key = static_cast<engine::Key>(choice % 11),
                                                    .selecting = (choice & 0x10) != 0,
                                                    .byWord = (choice & 0x20) != 0});
            line.remove_prefix(2);
            continue;
        }
        const std::size_t start = lead == compose ? 1 : 0;
        const std::size_t end = std::min(line.find_first_of("\x01\x02", start), line.size());
        const std::string text(line.substr(start, end - start));
        if (lead == compose) {
            player.game().handle(engine::TextComposed{text});
        } else {
            player.game().handle(engine::TextTyped{text});
        }
        line.remove_prefix(std::max<std::size_t>(end, 1));
    }
    player.game().handle(engine::TextComposed{});
    player.game().handle(engine::KeyPressed{engine::Key::enter});
    player.runFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    Player player(gameAt(1 + data[0]));
    const bool throughTheKeyboard = (data[1] & 1) != 0;
    const auto pause = 250ms * ((data[1] >> 1) & 7);

    std::string_view lines(reinterpret_cast<const char*>(data + 2), size - 2);
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string line(lines.substr(0, end));
        lines.remove_prefix(std::min(end + 1, lines.size()));

        if (throughTheKeyboard) {
            typeOnTheKeyboard(player, line);
        } else {
            player.type(line);
        }
        player.wait(pause);
        if (!(player.saved() == player.gameTable()) || !player.device().errors.empty()) std::abort();
    }
    return 0;
}
