// Effect strips: each particle effect is played once on a patch of ground, in the engine's own
// particle system and renderer, and photographed at evenly spaced moments. One PNG per effect,
// the frames side by side, so that an effect's whole life can be judged at a glance and at the
// size the player sees it.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/content.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"
#include "engine/time.h"
#include "platform/sdl_display.h"

namespace {

// The world's step, and also the unit in which an effect's span is counted.
constexpr double FrameSeconds = 1.0 / 30.0;

// An empty `content` means the folder is looked up from the program's path, and an empty `only`
// means every effect in the library.
struct Options {
    std::string content;
    std::string output = "effect_strips";
    std::vector<std::string> only;
    int frames = 8;
    int size = 160;  // pixels of one frame, one design unit each at zoom 1
    float zoom = 1;
};

// How long an effect is worth watching: the last emitter's emission and the longest life after
// it. Loops are watched for a second and a half.
double Span(const engine::ParticleSystem& effect) {
    double span = 0;
    auto watch = [&](const engine::ParticleSettings& s) {
        // A delay of 0.2, a duration of 0.5 and a longest life of 1 make 1.7 seconds. The emitter
        // that ends last decides the span.
        span = std::max(span, s.loop ? 1.5 : s.delay + s.duration + s.lifeMax);
    };
    watch(effect.Settings);
    for (auto& layer : effect.Layers)
        watch(layer);
    // The limits keep a strip between 9 and 75 steps of the world.
    return std::clamp(span, 0.3, 2.5);
}

// Copies row by row, four values to a pixel, because a frame's rows are not adjacent in the wider
// strip. With frames 160 wide, column 2 starts at pixel 320 of each row. The frame must be no
// larger than its slot, which holds because the screen and display are opened at the frame size.
void Paste(const engine::Image& frame, engine::Image& strip, int column) {
    for (int y = 0; y < frame.height; ++y) {
        const auto* from = &frame.pixels[static_cast<std::size_t>(y) * frame.width * 4];
        auto* to = &strip.pixels[(static_cast<std::size_t>(y) * strip.width + column * frame.width) * 4];
        std::copy(from, from + frame.width * 4, to);
    }
}

// The ground behind the effect: earth on top, a strip of tunnel below, as on the battlefield.
void Ground(engine::Scene& scene, float halfSize) {
    // `halfSize` is half the visible height in design units, so the earth covers the whole square
    // view.
    auto& earth = scene.Create("earth");
    earth.SetLocalPosition({0, 0, 10});
    auto& dirt = earth.AddComponent<engine::SpriteRenderer>("Dirt_Dirt-L");
    dirt.Mode = engine::SpriteMode::Tiled;
    dirt.Size = {halfSize * 2, halfSize * 2};
    auto& tunnel = scene.Create("tunnel");
    // With a half size of 80 the tunnel's centre is at -56 and its height is 48, so it fills the
    // view from -80 up to -32. Its depth of 9 puts it nearer the camera than the earth at 10.
    tunnel.SetLocalPosition({0, -halfSize * 0.7f, 9});
    auto& floor = tunnel.AddComponent<engine::SpriteRenderer>("Dirt_Dirt-D");
    floor.Mode = engine::SpriteMode::Tiled;
    floor.Size = {halfSize * 2, halfSize * 0.6f};
    floor.Color = {0.45f, 0.3f, 0.25f, 1};
}

bool Strip(platform::SdlDisplay& display, const Options& options, const std::string& name,
           std::string& error) {
    // The engine's time is shared by all strips, so it starts afresh for each one. The world is
    // local and goes away on every return.
    engine::Time::Reset();
    engine::World world;
    auto& scene = world.CreateScene("preview");
    auto& eye = scene.Create("camera");
    eye.SetLocalPosition({0, 0, -100});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.OrthoSize = options.size / 2.0f;
    camera.Zoom = options.zoom;
    // A higher zoom shows less ground: 160 pixels at zoom 2 span 80 units, a half size of 40.
    Ground(scene, options.size / 2.0f / options.zoom);
    auto& holder = scene.Create(name);
    auto& effect = holder.AddComponent<engine::ParticleSystem>();
    if (!effect.UseEffect(name)) {
        error = "no effect named " + name;
        return false;
    }
    world.FlushCreated();

    // Comes after UseEffect, since Span reads the settings of the chosen effect. Adding 0.5 rounds
    // to the nearest step: 1.7 seconds are 51.
    int steps = static_cast<int>(Span(effect) / FrameSeconds + 0.5);
    engine::Image strip;
    strip.width = options.size * options.frames;
    strip.height = options.size;
    strip.pixels.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    int step = 0;
    for (int f = 0; f < options.frames; ++f) {
        // The first picture is taken after one step and the last after all of them. With 51 steps
        // and 8 frames, the second falls on step 8. If there are more frames than steps, some
        // share a moment and the world is not advanced between them.
        int until = 1 + (steps - 1) * f / std::max(1, options.frames - 1);
        for (; step < until; ++step)
            world.Frame(FrameSeconds);
        engine::DrawList list;
        engine::BuildDrawList(list);
        display.Present(list);
        engine::Image frame;
        // Capture reads back what Present has just drawn, so the two stay in this order.
        if (!display.Capture(frame)) {
            error = "cannot read the screen back";
            return false;
        }
        Paste(frame, strip, f);
    }
    // The output folder must exist by now; main creates it before the first strip.
    std::string path = options.output + "/" + name + ".png";
    if (!engine::WritePng(strip, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{"Writes a strip of frames for each particle effect of the built content."};
    cli.add_option("--content", options.content, "the built content folder");
    cli.add_option("--out", options.output, "folder for the strips");
    cli.add_option("--frames", options.frames, "frames per strip")->check(CLI::Range(2, 16));
    cli.add_option("--size", options.size, "pixels of one frame")->check(CLI::Range(64, 512));
    cli.add_option("--zoom", options.zoom, "pixels per design unit")->check(CLI::Range(0.5f, 4.0f));
    cli.add_option("effects", options.only, "effect names (default: all)");
    // On a bad option or a request for help this macro returns from main.
    CLI11_PARSE(cli, argc, argv);

    std::string content = options.content.empty() ? engine::ContentFolder(argv[0]) : options.content;
    if (content.empty()) {
        std::fprintf(stderr, "cannot find the built content (use --content)\n");
        return 1;
    }
    auto& effects = engine::EffectLibrary::Instance();
    if (!effects.Load(content + "/effects")) return 1;
    if (!engine::SpriteLibrary::Instance().Load(content + "/atlas", "1x")) return 1;

    // Set before the display is opened. The final 0 leaves a driver already chosen in the
    // environment alone.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Screen and display both take the size of one frame, so a capture fits its slot in the strip.
    engine::Screen::Set(options.size, options.size);
    platform::DisplayOptions size;
    size.width = size.height = options.size;
    std::string error;
    auto display = platform::SdlDisplay::Open(size, error);
    if (!display) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::SpriteLibrary::Instance().SetRenderer(display.get());
    std::filesystem::create_directories(options.output);

    std::vector<std::string> names = options.only.empty() ? effects.Names() : options.only;
    int failed = 0;
    // One failed effect does not stop the rest; it is reported, counted and reflected in the exit
    // code.
    for (auto& name : names)
        if (!Strip(*display, options, name, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failed;
        }
    // The sprite library holds a plain pointer to the display, so it is cleared before the display
    // is destroyed at the end of main.
    engine::SpriteLibrary::Instance().SetRenderer(nullptr);
    std::printf("%zu strips in %s\n", names.size() - failed, options.output.c_str());
    return failed == 0 ? 0 : 1;
}
