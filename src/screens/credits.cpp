/*
 * Builds the two credit cards, which lead on by their timers: 10 seconds for the title, 5 for the
 * thanks, then the menu.
 */
#include "screens/credits.h"

#include "screens/card.h"

namespace kelvarre {

using namespace std::chrono_literals;

std::unique_ptr<engine::Screen> createCredits(ScreenContext context) {
    const LayoutValues& layout = context.state.layoutValues;
    auto card = std::make_unique<Card>(context, 10s, screenName::credits2);
    card->writeHeadline("Kelvarre");

    const double width = layout.dW * 0.4;
    // The right edge lies beyond dW by a quarter of dPW - dW, less the padding. With dW 1000, dPW
    // 1200 and padding 10 it is 1040, and a width of 400 puts the text's middle at 840.
    const double right = layout.dW + (layout.dPW - layout.dW) / 4 - layout.padding;
    card->write("A video game by Orvel Danith\n\nMusic and sound effects by mirelund",
                {right - width / 2, layout.dPH * 0.55}, width, engine::TextBlock::Align::right);
    return card;
}

std::unique_ptr<engine::Screen> createCredits2(ScreenContext context) {
    // The makers of the instruments, SDL, FreeType, FAAD2 and the JSON library.
    constexpr const char* thanks = "With thanks to\n\n"
                                   "Frank Wen\n"
                                   "Toby Smithe\n"
                                   "Sam Lantinga\n"
                                   "David Turner\n"
                                   "M. Bakker\n"
                                   "Niels Lohmann\n"
                                   "and to my family";

    const LayoutValues& layout = context.state.layoutValues;
    auto card = std::make_unique<Card>(context, 5s, screenName::menu);
    // The top of 0 is provisional: centering replaces it once the block has its text.
    card->write(thanks, {layout.dW / 2, 0}, layout.dPW - 2 * layout.padding)
        .centerVerticallyOn(layout.dPH / 2);
    return card;
}

}  // namespace kelvarre
