/*
 * Hands the screen manager a name and a factory for the menu, the game stage, two credits screens
 * and the numbered endings. The objects behind the context's references must outlive the
 * factories.
 */
#include "screens/screens.h"

#include <memory>

#include "screens/credits.h"
#include "screens/gameover.h"
#include "screens/gamestage.h"
#include "screens/menu.h"

namespace kelvarre {

void defineScreens(ScreenContext context) {
    engine::ScreenManager& screens = context.screens;
    screens.define(screenName::menu, [context] { return std::make_unique<Menu>(context); });
    screens.define(screenName::gamestage, [context] { return std::make_unique<GameStage>(context); });
    screens.define(screenName::credits, [context] { return createCredits(context); });
    screens.define(screenName::credits2, [context] { return createCredits2(context); });
    for (int number = 1; number <= endingCount; ++number) {
        // The number is captured by value, so the third pass defines "src.ending3" and builds
        // ending 3.
        screens.define(screenName::ending(number),
                       [context, number] { return createEnding(context, number); });
    }
}

}  // namespace kelvarre
