#pragma once
/// The outside services the shell, the battle and the menus reach: sound, the web, the game
/// service, advertising and the settings. The program fills them in before the boot scene;
/// tests fill in stand-ins. The save, analytics and the device are given to Utils instead.

namespace engine {
class Audio;
class Web;
class PictureDecoder;
class GameService;
class Advertising;
struct Settings;
}  // namespace engine

struct AppServices {
    engine::Audio* audio = nullptr;
    engine::Web* web = nullptr;
    engine::PictureDecoder* pictures = nullptr;
    engine::GameService* gameService = nullptr;
    engine::Advertising* bannerAds = nullptr;
    engine::Advertising* videoAds = nullptr;
    const engine::Settings* settings = nullptr;
};

/// The services of this run; every pointer is null until the program sets them.
AppServices& Services();
