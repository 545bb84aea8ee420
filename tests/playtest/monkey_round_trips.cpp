// Trips between the menu and a level, looking for what each trip leaves behind.

#include <unistd.h>
#include <cstdio>
#include <fstream>

#include "battle/game.h"
#include "core/player_data.h"
#include "core/utils_camera_shake.h"
#include "core/utils_castle.h"
#include "core/utils_diamonds.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/app.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/scene.h"
#include "playtest/harness.h"
#include "playtest/monkey.h"
#include "playtest/monkey_targets.h"
#include "shell/screens/loading_screen.h"
#include "shell/services/ad_manager.h"

namespace playtest {
namespace {

namespace Utils = Mox::Common::Utils;

constexpr int WarmUpTrips = 5;               // the first trips fill caches that then stay
constexpr double MemoryGrowthAllowedMb = 8;  // over all the later trips together
// The address checker holds freed memory back for a while to catch late uses, so under it the
// resident size grows with every allocation and says nothing of leaks; it finds those itself.
#ifdef __SANITIZE_ADDRESS__
constexpr bool JudgeMemory = false;
#else
constexpr bool JudgeMemory = true;
#endif

struct Census {
    std::size_t objects = 0, components = 0, subscriptions = 0;
    double residentMb = 0;
};

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every event that outlives a scene: a subscription left on one of them by a scene's object is
// what a trip would leak.
std::size_t LongLivedSubscriptions() {
    std::size_t n = engine::App::Paused.size() + engine::App::Quitting.size() +
                    engine::Localization::Changed.size() + Utils::HasJewellerChanged.size() +
                    Utils::SelectedCastleChanged.size() + Utils::DiamondsUpdated.size() +
                    Utils::ShakeCamera.size() + Mox::AdManager::RewardedVideoFinished_EndOfLevel.size() +
                    Mox::AdManager::RewardedVideoFinished_MenuScreen.size() +
                    Mox::AdManager::RewardedVideoReadyToShow.size() +
                    Mox::AdManager::BannerAdSizeChanged.size() + Mox::AdManager::ShowBannerAdsChanged.size();
    if (Utils::playerData) n += Utils::playerData->AchievementUnlocked.size();
    if (Utils::loadingScreen) n += Utils::loadingScreen->LoadingFinishedAnimating.size();
    return n;
}

Census Count(Harness& game) {
    Census census;
    for (const auto& scene : game.World().Scenes())
        census.objects += scene->ObjectCount();
    census.objects += game.World().Persistent().ObjectCount();
    census.components = engine::LiveIdentifiedCount() - census.objects;
    census.subscriptions = LongLivedSubscriptions();
    census.residentMb = ResidentMb();
    return census;
}

bool Live(const std::string& name, glm::vec2& at) {
    for (const auto& target : LiveTargets())
        if (target.name == name) {
            at = target.at;
            return true;
        }
    return false;
}

bool TapWhenLive(Harness& game, const std::string& name, int patienceFrames) {
    glm::vec2 at;
    for (int i = 0; i < patienceFrames; ++i) {
        if (Live(name, at)) {
            game.TapAt(at);
            return true;
        }
        game.Step(1);
    }
    return false;
}

// As a player who answers the level's tutorial dialogs on the way.
bool WaitThroughTutorial(Harness& game, const std::string& name, int patienceFrames) {
    glm::vec2 at;
    for (int i = 0; i < patienceFrames; ++i) {
        if (Live(name, at)) return true;
        if (Live("TutorialCloseButton", at)) {
            game.TapAt(at);
            game.Step(15);
        }
        game.Step(1);
    }
    return false;
}

// Out of the level by the pause screen's menu button: the pause button opens it (the back key
// too, but the first level's tutorial keeps that for itself). A build without that screen asks
// the battle directly to do what its button does.
bool LeaveLevel(Harness& game, bool& byTaps) {
    glm::vec2 at;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (Live("PS_MainMenu", at)) {
            game.TapAt(at);
            return true;
        }
        if (Live("GameMenu_PauseButton", at))
            game.TapAt(at);
        else
            game.Back();
        game.Step(20);
    }
    if (ExistsAnywhere("PS_MainMenu")) return false;
    byTaps = false;
    auto* object = game.World().Find("Game");
    auto* battle = object ? object->GetComponent<Mox::Game>() : nullptr;
    if (!battle) return false;
    battle->LoadNextScene(true);
    return true;
}

// The menu is home when its title or its main menu is uncovered.
bool AtMenu() {
    glm::vec2 at;
    return Live("TS_StartButton", at) || Live("MM_Upgrades", at);
}

bool WaitForMenu(Harness& game, int patienceFrames) {
    for (int i = 0; i < patienceFrames; ++i) {
        if (AtMenu()) return true;
        game.Step(1);
    }
    return false;
}

bool Trip(Harness& game, bool& byTaps) {
    constexpr int Patience = 30 * 60;
    glm::vec2 at;
    if (Live("TS_StartButton", at)) game.TapAt(at);
    if (!TapWhenLive(game, "LevelButton_1", Patience)) return false;
    if (!WaitThroughTutorial(game, "DigModeButton", Patience)) return false;
    game.Step(30);
    if (!LeaveLevel(game, byTaps)) return false;
    return WaitForMenu(game, Patience);
}

}  // namespace

int RunRoundTrips(Harness& game, int trips) {
    bool byTaps = true;
    if (!WaitForMenu(game, 30 * 60)) {
        std::fprintf(stderr, "round trips: the menu never came\n");
        return 1;
    }
    Census before;
    for (int trip = 1; trip <= trips; ++trip) {
        if (!Trip(game, byTaps)) {
            std::fprintf(stderr, "round trips: trip %d did not get back to the menu\n", trip);
            return 1;
        }
        if (trip == WarmUpTrips) before = Count(game);
    }
    const Census after = Count(game);
    std::printf(
        "round trips: %d (%s); after trip %d and after the last: objects %zu, %zu; components %zu, %zu; "
        "subscriptions %zu, %zu; resident memory %.1f MB, %.1f MB\n",
        trips,
        byTaps ? "left by the pause screen" : "left by the battle's own call: this build has no pause screen",
        WarmUpTrips, before.objects, after.objects, before.components, after.components, before.subscriptions,
        after.subscriptions, before.residentMb, after.residentMb);
    const bool flat = after.objects <= before.objects && after.components <= before.components &&
                      after.subscriptions <= before.subscriptions &&
                      (!JudgeMemory || after.residentMb - before.residentMb <= MemoryGrowthAllowedMb);
    if (!JudgeMemory) std::printf("resident memory is not judged under the address checker\n");
    std::printf("%s\n", flat ? "nothing grew" : "something grew");
    return flat ? 0 : 1;
}

}  // namespace playtest
