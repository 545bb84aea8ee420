/*
 * Offers the key to the shared screens one after another and stops at the first whose
 * HandleBackButton returns true, so one press is used by at most one of them. The order of the
 * tests decides which goes first when several are open.
 */
#include "shell/screens/shared_screens_back_key.h"

#include "core/utils_persistent.h"
#include "engine/scene_object.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/diamonds_received_dialog.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/leaderboards_window.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;

template <typename T>
T* SharedScreen() {
    // Null when the persistent root is not there, which the caller treats as a closed dialog.
    auto* root = Utils::persistentObjectsParent;
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

bool SharedScreensTakeBackKey() {
    if (Utils::helpScreen && Utils::helpScreen->HandleBackButton()) return true;
    if (Utils::achievementsScreen && Utils::achievementsScreen->HandleBackButton()) return true;
    if (Utils::leaderboardsWindow && Utils::leaderboardsWindow->HandleBackButton()) return true;
    if (auto* diamonds = SharedScreen<ShopIAPDialog>(); diamonds && diamonds->HandleBackButton()) return true;
    return false;
}

}  // namespace Mox
