#include "app/game_start.h"

#include <algorithm>

#include "core/utils_analytics.h"
#include "core/utils_saving.h"
#include "engine/app.h"
#include "engine/fonts.h"
#include "engine/picture_renderer.h"
#include "engine/sprites.h"
#include "menus/menu/capture_screen_script.h"
#include "platform/content_setup.h"
#include "platform/folders.h"
#include "shell/services/app_services.h"
#include "shell/start/loader_script.h"

namespace app {

namespace {

// Closing the window, the desktop's SIGTERM and the end of a frame-limited run all leave through
// the game loop's quit path. Whatever screen is open, in the menu or in a level, the progress in
// memory and the time played are written before the program ends.
void SaveOnQuit() {
    static engine::Subscription subscription;
    subscription.disconnect();  // a second start in one process keeps a single save
    subscription = engine::App::Quitting.connect([] {
        Mox::Common::Utils::UpdateSecondsPlayed();
        Mox::Common::Utils::Save();
    });
}

}  // namespace

bool PrepareGame(GameStart& start, const std::string& content, int width, int height,
                 engine::Renderer* renderer, std::string& error) {
    start.content = content;
    if (!start.services) start.services = platform::StartServices(content, error);
    if (!start.services) return false;
    start.fonts = platform::TtfFonts::Open(content + "/fonts", error);
    if (!start.fonts) return false;
    start.fonts->SetRenderer(renderer);
    engine::Fonts::SetInstance(start.fonts.get());
    engine::SpriteLibrary::Instance().SetRenderer(renderer);
    engine::PictureRenderer::SetDisplay(renderer);
    Mox::CaptureScreenScript::SetScreen(renderer, platform::DataFolder().string());
    // The boot scene picks the sprite set for the machine; this one serves until then.
    if (!platform::LoadContent(content, std::max(width, height) <= 1280 ? "1x" : "2x", error)) return false;

    platform::Services& s = *start.services;
    LoaderScript::Boot boot;
    boot.services.preferences = s.preferences.get();
    boot.services.engineAnalytics = s.engineAnalytics.get();
    boot.services.sessionAnalytics = s.sessionAnalytics.get();
    boot.services.device = s.device.get();
    boot.services.screenWidth = static_cast<float>(width);
    boot.services.screenHeight = static_cast<float>(height);
    boot.services.analyticsKeyIOS = s.settings.analyticsKeyIos;
    boot.services.analyticsKeyAndroid = s.settings.analyticsKeyAndroid;
    boot.contentFolder = content;
    boot.deviceModel = s.device->Model();
    boot.systemMemoryMegabytes = s.device->SystemMemoryMegabytes();
    LoaderScript::SetBoot(std::move(boot));

    AppServices& app = Services();
    app.audio = s.audio.get();
    app.web = s.web.get();
    app.pictures = s.pictures.get();
    app.gameService = s.gameService.get();
    app.bannerAds = s.bannerAds.get();
    app.videoAds = s.videoAds.get();
    app.settings = &s.settings;
    SaveOnQuit();
    return true;
}

}  // namespace app
