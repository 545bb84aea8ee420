/*
 * Builds one tagged root object and hangs under it the audio, the advertising, the screens that
 * scenes share and the game service component. The application's services are handed to these
 * components as they are made. The game service component comes last because it points at two of
 * the screens built before it.
 */
#include "engine/scene.h"
#include "engine/silent_audio.h"
#include "scenes/shared_screens.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/leaderboards_window.h"
#include "shell/screens/loading_screen.h"
#include "shell/services/ad_manager.h"
#include "shell/services/app_services.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/social_utils.h"

namespace scenes {

engine::SceneObject& BuildPersistentSet(engine::Scene& scene) {
    AppServices& services = Services();
    auto& root = scene.Create("PersistentObjects");
    root.SetTag("PersistentObjects");

    // Without a sound device (or in tests) the game plays on silent channels.
    static engine::SilentAudio silence;
    auto& audio = scene.Create("Audio", &root).AddComponent<Mox::GameAudioManager>();
    // Setup gets a reference in both cases; the silent channels are static, so they still exist
    // after this function returns.
    audio.Setup(services.audio ? *services.audio : silence);

    auto& ads = scene.Create("Advertising", &root).AddComponent<Mox::AdManager>();
    ads.Service = services.bannerAds;
    BuildHouseBanner(root);

    auto& screens = scene.Create("SharedScreens", &root);
    auto& help = BuildHelpMenu(screens);
    (void)help;
    auto& achievements = BuildAchievementsScreen(screens);
    auto& leaderboards = BuildLeaderboardsWindow(screens);
    leaderboards.Service = services.gameService;
    BuildDiamondsDialog(screens);
    BuildLoadingScreen(screens);

    auto& social = scene.Create("GameService", &root).AddComponent<Mox::SocialUtils>();
    // The same pointer the leaderboards window holds, so both work with one game service.
    social.Service = services.gameService;
    social.AchievementsView = &achievements;
    social.LeaderboardsView = &leaderboards;
    return root;
}

}  // namespace scenes
