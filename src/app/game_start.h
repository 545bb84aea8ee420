#pragma once
/// What the programs that start the whole game share at start (the windowed game, the playtest
/// driver and the scenery preview): the services, the content and the fonts, then the hand-over
/// to the boot scene.

#include <memory>
#include <string>

#include "platform/services.h"
#include "platform/ttf_fonts.h"

namespace engine {
class Renderer;
}

namespace app {

struct GameStart {
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<platform::TtfFonts> fonts;
    std::string content;
};

/// Takes the save (unless the services were started already), loads the content and the fonts and tells the
/// boot scene about them. False with the one line to show when the game cannot start.
bool PrepareGame(GameStart& start, const std::string& content, int screenWidth, int screenHeight,
                 engine::Renderer* renderer, std::string& error);

}  // namespace app
