/*
 * Shuts the loading doors when a loading screen exists, and otherwise runs the callback at once.
 */
#include "battle/battle_parts.h"

#include "core/utils_persistent.h"
#include "shell/screens/loading_screen.h"

namespace Mox {

void BattleParts::CloseDoors(std::function<void()> done) {
    if (Common::Utils::loadingScreen)
        Common::Utils::loadingScreen->Show(true);
    else
        done();
}

}  // namespace Mox
