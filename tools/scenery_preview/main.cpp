// Renders the castle in each scenery, whole and battered, and the menu's backdrop in each look,
// at the screen shapes the game must fill, with the engine's own drawing.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_start.h"
#include "battle/backdrop/game_background_script.h"
#include "battle/backdrop/sheep_script.h"
#include "battle/castle/castle_script.h"
#include "core/game_state.h"
#include "core/utils_castle.h"
#include "core/utils_screen.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/camera.h"
#include "engine/content.h"
#include "engine/drawable.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "engine/time.h"
#include "levels/level_definitions.h"
#include "menus/backdrop/menu_castle.h"
#include "menus/backdrop/weather_script.h"
#include "platform/sdl_display.h"
#include "scenes/scenery_builders.h"

namespace Utils = Mox::Common::Utils;

namespace {

struct Size {
    int width, height;
};
// In pixels: the 600 by 960 design shape, a wider one and a taller one.
constexpr Size Sizes[] = {{600, 960}, {720, 960}, {600, 1400}};
// One level of each chapter: survival, then the first level of chapters 1 to 5.
constexpr int ChapterLevels[] = {-1, 1, 16, 31, 46, 61};

// Battered takes three towers and the second gate, if there is one; Fallen takes the towers and
// both gates. SheepFalling leaves the castle whole and sends the sheep into the tunnel.
enum class Damage { None, Battered, Fallen, SheepFalling };

// Runs the world at 30 frames a second, so 75 frames are 2.5 seconds of play.
void Step(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i)
        world.Frame(1.0 / 30);
}

bool Shoot(platform::SdlDisplay& display, const std::string& path) {
    engine::DrawList list;
    // The draw list is built without naming a world, so the one to be photographed must still be
    // alive here.
    engine::BuildDrawList(list);
    display.Present(list);
    engine::Image image;
    // Nothing is written if the capture fails.
    return display.Capture(image) && engine::WritePng(image, path);
}

engine::Camera& Camera(engine::Scene& scene, float centreY) {
    auto& object = scene.Create("Main Camera");
    object.SetLocalPosition({0, centreY, -1000});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.OrthoSize = engine::Screen::Height() / 2.0f;
    // The smaller ratio keeps the whole 600 by 960 design area in view. At 720 by 960 it is
    // min(1.2, 1) = 1, so the wider screen shows more scenery and not a larger castle. The screen
    // size must be set before this is called.
    camera.Zoom = std::min(engine::Screen::Width() / 600.0f, engine::Screen::Height() / 960.0f);
    return camera;
}

// Builds one battle, damages it as asked, lets it settle and photographs it. Returns false if the
// picture could not be taken or written.
bool Battle(platform::SdlDisplay& display, int level, int castle, Damage damage, const std::string& path) {
    Utils::SetSelectedCastle(castle);
    // The game state is global and must be in place before the scenery, since the castle is set up
    // from it below. A negative level selects survival.
    Utils::gameState = level < 0 ? Mox::Common::LevelDefinitions::GetSurvivalLevel()
                                 : Mox::Common::LevelDefinitions::GetLevel(level);
    engine::World world;
    engine::Scene& scene = world.CreateScene("GameScene");
    // The view as high as it goes: its top edge on y 640.
    auto& camera = Camera(scene, 0);
    // With a visible half height of 480 the camera sits at y 160, and with 700 at y -60, so a
    // taller screen shows more below and the same top edge.
    camera.Object().SetLocalPosition({0, 640 - camera.HalfExtents().y, -1000});
    auto& battle = scene.Create("Battle");
    auto made = scenes::BuildBattleScenery(battle, nullptr);
    made.background->SetupCastle(Utils::gameState->GameCastle, nullptr);
    // The new objects run for two frames before they are tapped or damaged.
    Step(world, 2);
    if (damage == Damage::SheepFalling) {
        // Tapped at the tunnel's mouth: it tumbles in and lies on the entry tile's floor.
        made.sheep->SetLocalPosition({50, 0, 0});
        made.sheep->GetComponent<SheepScript>()->Tap();
    } else if (damage != Damage::None) {
        // The count may go below zero: 5 towers less 99 gives -94. UpdateTowersRemaining comes
        // after the change, so that the castle is told of the new count.
        Utils::gameState->TowersRemaining -= damage == Damage::Fallen ? 99 : 3;
        made.castle->UpdateTowersRemaining(true);
        if (Utils::gameState->Gate2Active) made.castle->DestroyGate2();
        if (damage == Damage::Fallen) made.castle->DestroyGate();
    }
    // Gives falling towers, gates and the sheep 2.5 seconds to move before the picture.
    Step(world, 75);
    const bool ok = Shoot(display, path);
    // Cleared only after the picture. The world is destroyed later, on return, so nothing in its
    // teardown may rely on the game state.
    Utils::gameState.reset();
    return ok;
}

// `look` picks the weather and also decides whether the picker's castle is shown; `castle` is the
// one selected for it.
bool Menu(platform::SdlDisplay& display, int look, int castle, const std::string& path) {
    Utils::SetSelectedCastle(castle);
    engine::World world;
    engine::Scene& scene = world.CreateScene("MenuScene");
    Camera(scene, 0);
    auto& root = scene.Create("Menu");
    auto& weather = scenes::BuildMenuBackdrop(root);
    // The castle picker's castle on the even looks; the odd ones show the distant castle alone.
    if (look % 2 == 0) {
        auto& picker = scene.Create("Picker", &root);
        picker.SetLocalPosition({0, -330, 200});
        picker.SetLocalScale(0.75f);
        scenes::BuildMenuCastle(picker, true);
    }
    Step(world, 2);
    weather.ChangeWeather(false, look);
    // Three seconds for the backdrop to take on the new look.
    Step(world, 90);
    return Shoot(display, path);
}

}  // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2, while a failed setup or any missing picture returns 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: scenery_preview <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A save of its own, so that looking never touches the player's.
    const std::string data = folder + "/data";
    // The final 1 overrides the player's own folders, unlike the video driver above. This has to
    // happen before PrepareGame runs.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_STATE_HOME", (data + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (data + "/config").c_str(), 1);
    const std::string content = engine::ContentFolder(argv[0]);
    Utils::HasCastle1 = Utils::HasCastle2 = Utils::HasCastle3 = true;
    int faults = 0;
    for (const Size& size : Sizes) {
        engine::Screen::Set(size.width, size.height);
        Utils::SetScreenSizeAndRatio(static_cast<float>(size.width), static_cast<float>(size.height));
        platform::DisplayOptions options;
        options.width = size.width;
        options.height = size.height;
        std::string error;
        auto display = platform::SdlDisplay::Open(options, error);
        // Declared after the display it is prepared with, so it is destroyed first at the end of
        // each pass.
        app::GameStart start;
        if (!display || !app::PrepareGame(start, content, size.width, size.height, display.get(), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // These are borrowed pointers into `start`, good for this pass only, which is why Setup is
        // repeated for each screen size.
        Utils::Services services;
        services.preferences = start.services->preferences.get();
        services.engineAnalytics = start.services->engineAnalytics.get();
        services.sessionAnalytics = start.services->sessionAnalytics.get();
        services.device = start.services->device.get();
        services.screenWidth = static_cast<float>(size.width);
        services.screenHeight = static_cast<float>(size.height);
        Utils::Setup(services);
        // Set again so that all castles are available whatever Setup did to the flags.
        Utils::HasCastle1 = Utils::HasCastle2 = Utils::HasCastle3 = true;
        const std::string tag = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (int chapter = 0; chapter < 6; ++chapter) {
            // Each chapter shows three different castles: chapter 3 has castle 3 whole, 0 battered
            // and 1 fallen.
            const int castle = chapter % 4;
            const std::string name = folder + "/battle_" + tag + "_c" + std::to_string(chapter);
            // A failed picture adds one fault and the run goes on.
            faults += !Battle(*display, ChapterLevels[chapter], castle, Damage::None, name + "_whole.png");
            faults += !Battle(*display, ChapterLevels[chapter], (castle + 1) % 4, Damage::Battered,
                              name + "_battered.png");
            faults += !Battle(*display, ChapterLevels[chapter], (castle + 2) % 4, Damage::Fallen,
                              name + "_fallen.png");
            if (chapter == 1) faults += !Battle(*display, 1, 0, Damage::SheepFalling, name + "_sheep.png");
            faults += !Menu(*display, chapter, castle,
                            folder + "/menu_" + tag + "_look" + std::to_string(chapter) + ".png");
        }
        // The display dies at the end of this pass, so the sprite library must let go of it first.
        engine::SpriteLibrary::Instance().SetRenderer(nullptr);
    }
    std::printf("%d faults\n", faults);
    return faults == 0 ? 0 : 1;
}
