// Vellmoor: dig one tunnel under the castle and hold it against what comes up.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <string>

#include "app/game_start.h"
#include "core/utils_screen.h"
#include "engine/app.h"
#include "engine/content.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "platform/game_loop.h"
#include "platform/memory.h"
#include "platform/sdl_display.h"
#include "scenes/scenes.h"

#ifndef VELLMOOR_VERSION
#define VELLMOOR_VERSION "0.0.0"
#endif

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "vellmoor: %s\n", line.c_str());
    return 1;
}

// The smallest and the largest side --size takes.
constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;

bool ParseSize(const std::string& text, int& w, int& h) {
    int consumed = 0;
    const auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    return std::sscanf(text.c_str(), "%dx%d%n", &w, &h, &consumed) == 2 &&
           consumed == static_cast<int>(text.size()) && fits(w) && fits(h);
}

struct Options {
    platform::DisplayOptions display;
    long long frames = 0;  // 0: run until the window closes
    std::string screenshot;
};

/// Reads the command line into `options`; a value is the status to leave with at once (after
/// --help, --version or a mistake).
std::optional<int> ReadOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Vellmoor: dig one tunnel under the castle and hold it.", "vellmoor"};
    std::string size;
    cli.add_option("--size", size,
                   "Screen size in pixels, WIDTHxHEIGHT (default: the largest 10:16 that fits)");
    cli.add_option("--frames", options.frames, "Quit after this many frames")->group("");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file")->group("");
    cli.set_version_flag("--version", std::string("vellmoor ") + VELLMOOR_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return cli.exit(e);
        return Fail(std::string(e.what()) + " (see --help)");
    }
    if (size.empty()) return std::nullopt;
    platform::DisplayOptions& display = options.display;
    if (!ParseSize(size, display.width, display.height))
        return Fail("--size takes WIDTHxHEIGHT, for example 600x960");
    // The window takes the size asked for; the screen is the upright part of it the game fills.
    display.windowWidth = display.width;
    display.windowHeight = display.height;
    Mox::Common::Utils::FitScreenShape(display.width, display.height);
    return std::nullopt;
}

/// Runs the game from its boot scene until the window closes or the frames asked for are done.
int Play(app::GameStart& game, platform::SdlDisplay& window, const Options& options) {
    engine::World world;
    scenes::RegisterScenes(world);
    world.LoadScene(scenes::BootScene);
    platform::LoopOptions loop;
    loop.maxFrames = options.frames;
    loop.beforeFrame = [&] { game.services->Poll(); };
    if (!options.screenshot.empty())
        loop.afterFrame = [&](long long frame) {
            if (options.frames > 0 && frame + 1 < options.frames) return;
            engine::Image image;
            if (!window.Capture(image) || !engine::WritePng(image, options.screenshot))
                engine::LogError("cannot write " + options.screenshot);
        };
    return platform::RunGameLoop(window, world, *game.fonts, loop);
}

}  // namespace

int main(int argc, char** argv) {
    platform::ShareOneHeap();
    Options options;
    if (const std::optional<int> status = ReadOptions(argc, argv, options)) return *status;

    std::string content = engine::ContentFolder(argv[0]);
    if (content.empty()) return Fail("cannot find the game's content beside the program");

    // The save is taken before the window opens, so that a second copy leaves without a trace.
    app::GameStart game;
    std::string error;
    game.services = platform::StartServices(content, error);
    if (!game.services) return Fail(error);

    auto window = platform::SdlDisplay::Open(options.display, error);
    if (!window) return Fail(error);
    engine::Screen::Set(window->Width(), window->Height());
    if (!app::PrepareGame(game, content, window->Width(), window->Height(), window.get(), error))
        return Fail(error);

    const int status = Play(game, *window, options);
    // Textures go back to the window while it is still open.
    engine::Fonts::SetInstance(nullptr);
    game.fonts->SetRenderer(nullptr);
    engine::SpriteLibrary::Instance().SetRenderer(nullptr);
    return status;
}
