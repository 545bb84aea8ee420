/*
 * Runs the game inside a test process: it points the saves at a folder of its own or of the
 * caller's, queues player input and moves the world on frame by frame. Start has to succeed before
 * anything else is called, because the other methods use the world and the game it builds without
 * checking for them. The input helpers queue events and then call Step, so their effect has had
 * its frames by the time they return. Battle and save data are read from the shared state in
 * Mox::Common::Utils, not kept here. A display is opened only when the first picture is asked for.
 */
#include "playtest/harness.h"

#include "core/player_save.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/game_start.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/battle_actors.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/app.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/content.h"
#include "engine/drawable.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/numbers.h"
#include "engine/picture_renderer.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/screen_anchor.h"
#include "engine/sprites.h"
#include "engine/time.h"
#include "platform/sdl_display.h"
#include "scenes/scenes.h"

namespace playtest {

namespace {
// Game time for one frame when no BeforeFrame hook sets another; Wait and the boss pictures count
// on 30 frames to the second.
constexpr double FrameSeconds = 1.0 / 30.0;
}

// Lower-cases the code, so "DE-DE" gives "de-de"; "TU-TU" in any mix of cases gives "tr-tr".
std::string CatalogueFor(const std::string& code) {
    std::string lower(code);
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "tu-tu") return "tr-tr";
    return lower;
}

namespace {

/// "DE-DE" as a locale name, "de_DE".
std::string LocaleFor(const std::string& code) {
    // Starts from the catalogue name, so the Turkish exception holds here too: "TU-TU" becomes
    // "tr-tr" and then "tr_TR".
    std::string locale = CatalogueFor(code);
    const auto dash = locale.find('-');
    // A code without a region, such as "en", is returned in lower case as it is.
    if (dash == std::string::npos) return locale;
    locale[dash] = '_';
    for (std::size_t i = dash + 1; i < locale.size(); ++i)
        locale[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i])));
    return locale;
}

/// A new data folder of the run's own, in memory where the system offers it: a campaign saves
/// hundreds of times, and a slow or full disk should neither slow it down nor make its saves fail.
/// Empty when none can be made.
std::string MakeScratchFolder() {
    std::error_code ec;
    for (const char* parent : {"/dev/shm", "/tmp"}) {
        // mkdtemp writes over the six X's in place, so it needs a writable string, which then
        // holds the real folder name.
        std::string pattern = std::string(parent) + "/vellmoor-playtest-XXXXXX";
        // The error code keeps a missing parent from throwing; the loop simply tries the next one.
        if (std::filesystem::is_directory(parent, ec) && mkdtemp(pattern.data())) return pattern;
    }
    return {};
}

}  // namespace

Harness::Harness() = default;

// The order matters: the world goes first, while the game and display still exist, and the shared
// pointers are cleared before the objects they may refer to are freed.
Harness::~Harness() {
    world.reset();
    engine::Fonts::SetInstance(nullptr);
    engine::SpriteLibrary::Instance().SetRenderer(nullptr);
    engine::PictureRenderer::SetDisplay(nullptr);
    game.reset();
    display.reset();
    // Only a scratch folder made by Start is deleted; a folder named in the options stays. The
    // error code keeps a failed removal from throwing out of the destructor.
    if (ownData) {
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
    }
}

bool Harness::Start(const Options& wanted, std::string& error) {
    options = wanted;
    // Random numbers, time, input and screen size are shared by the whole process, so they are set
    // afresh here; otherwise an earlier run in the same process would leak into this one.
    engine::Random::SeedAll(options.seed);
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Screen::Set(options.width, options.height);
    // The calendar stands still at a fixed day, so that saved dates repeat from run to run.
    engine::Time::SetCalendar(
        [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1798761600)); });

    // The game takes only an absolute data folder from the environment and falls back to the
    // player's own save otherwise, so a folder named relative to here is made absolute first.
    dataFolder = options.data.empty() ? std::string() : std::filesystem::absolute(options.data).string();
    if (dataFolder.empty()) {
        dataFolder = MakeScratchFolder();
        if (dataFolder.empty()) {
            error = "cannot make a data folder";
            return false;
        }
        // Set only once the folder exists, as it gives the destructor leave to delete it.
        ownData = true;
    }
    std::filesystem::create_directories(dataFolder);
    // The environment is set before the game is created, and the final 1 replaces values already
    // there. State and config lie below the data folder, so they are removed along with a scratch
    // folder.
    setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
    setenv("XDG_STATE_HOME", (dataFolder + "/state").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dataFolder + "/config").c_str(), 1);

    // A first start takes the device's language, as a player's does, so the device speaks the one
    // asked for.
    setenv("LANGUAGE", LocaleFor(options.language).c_str(), 1);

    std::string content = engine::ContentFolder(nullptr);
    if (content.empty()) {
        error = "cannot find the built content (set VELLMOOR_CONTENT)";
        return false;
    }
    game = std::make_unique<app::GameStart>();
    if (!app::PrepareGame(*game, content, options.width, options.height, nullptr, error)) return false;
    // The language is also set outright, so that one without texts stops the run here.
    if (!engine::Localization::SetLanguage(CatalogueFor(options.language))) {
        error = "no texts for language " + options.language;
        return false;
    }

    world = std::make_unique<engine::World>();
    scenes::RegisterScenes(*world);
    world->LoadScene(scenes::BootScene);
    Step(1);
    return true;
}

// The reference holds only after a successful Start and until the harness is destroyed or started
// again.
engine::World& Harness::World() {
    return *world;
}

namespace {

// Gives the first boss in list order, or null outside a battle or when none is out. The pointer is
// borrowed from the level, so it should not be kept across frames.
const Mox::Common::EnemyActor* BossOnTheField() {
    const auto* level = Mox::Common::Utils::gameState.get();
    if (!level) return nullptr;
    using Kind = Mox::Common::Utils::EnemyType;
    const auto boss = std::ranges::find_if(level->ActiveEnemies, [](const Mox::Common::EnemyActor* enemy) {
        const Kind kind = enemy->Record().Type;
        return kind == Kind::Destroyer || kind == Kind::FinalBoss || kind == Kind::Spawner;
    });
    return boss == level->ActiveEnemies.end() ? nullptr : *boss;
}

}  // namespace

void Harness::WatchBosses() {
    // VELLMOOR_BOSS_SHOTS=DIR: a picture every half second while a boss is out, and for three
    // seconds after the last one has gone, to watch its walk, its attacks and its death.
    static const char* const folder = std::getenv("VELLMOOR_BOSS_SHOTS");
    // The variable is read once per process, so changing it later has no effect.
    if (folder == nullptr) return;
    // Every and After are counted in frames: 15 is half a second and 90 is three seconds at the
    // default frame length. AtMost limits the pictures of one harness.
    constexpr int Every = 15, After = 90, AtMost = 400;
    const Mox::Common::EnemyActor* boss = BossOnTheField();
    // The last height is kept once the boss has gone, so the pictures of its death still look at
    // the right place.
    if (boss) bossY = boss->Position_World2D().y;

    // The countdown stays at 90 while a boss is out. The first frame without one makes it 89, and
    // the pictures end when it reaches 0.
    bossFramesLeft = boss ? After : std::max(0, bossFramesLeft - 1);
    // The beat follows the global frame count, not the boss's arrival, so its first picture can
    // come up to 14 frames after it appears.
    if (bossFramesLeft == 0 || engine::Time::FrameCount() % Every != 0 || bossShots >= AtMost) return;
    // The picture is taken with the view on the boss, and the player's view is put back after.
    engine::SceneObject* controller = engine::Find("Game");
    auto* battle = controller ? controller->GetComponent<Mox::Game>() : nullptr;
    Mox::MouseRts* view = battle ? battle->cameraScrollScript : nullptr;
    const float playerY = view ? view->Object().Position().y : 0;
    // The bars that hug the screen's edges follow the view only at the end of a frame.
    std::vector<engine::ScreenAnchor*> anchors;
    for (const auto& scene : world->Scenes())
        for (engine::SceneObject* root : scene->Roots())
            root->GetComponentsInChildren(anchors);
    for (engine::SceneObject* root : world->Persistent().Roots())
        root->GetComponentsInChildren(anchors);
    // Moves the view first and the anchors second, since they take their places from it. Without a
    // battle view it does nothing and the picture shows whatever is on screen.
    auto placeAt = [&](float y) {
        if (!view) return;
        view->MoveToPositionInstant(y);
        for (engine::ScreenAnchor* anchor : anchors)
            anchor->Place();
    };
    placeAt(bossY);
    const auto* level = Mox::Common::Utils::gameState.get();
    char name[64];
    // Level 7 and the thirteenth picture give "/boss_07_0012.png". The slash joins the name to the
    // folder, and the notes skip it with name + 1.
    std::snprintf(name, sizeof name, "/boss_%02d_%04d.png", level ? level->LevelDefinition.LevelNumber : 0,
                  bossShots++);
    std::string error;
    Shot(folder + std::string(name), error);
    placeAt(playerY);
    // Beside the pictures, a line for each: which boss, its health and how high it stands.
    if (FILE* notes = std::fopen((folder + std::string("/boss_shots.txt")).c_str(), "a")) {
        // The notes are opened for appending, so lines from earlier runs into the same folder
        // remain. After the boss has gone there is no record to read, only the name of the
        // picture.
        if (boss)
            std::fprintf(notes, "%s %s health %.0f of %.0f at y %.0f\n", name + 1,
                         boss->Record().SpriteName.c_str(), boss->Record().Health, boss->Record().MaxHealth,
                         bossY);
        else
            std::fprintf(notes, "%s gone\n", name + 1);
        std::fclose(notes);
    }
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The hook may choose the length of each frame. It runs ahead of BeginFrame, so input it
        // queues is treated like input queued before Step was called.
        const double seconds = BeforeFrame ? BeforeFrame() : FrameSeconds;
        engine::Input::BeginFrame();
        game->services->Poll();
        world->Frame(seconds);
        // Runs before WatchBosses, so the hook sees the frame with the player's own view.
        if (AfterFrame) AfterFrame();
        WatchBosses();
    }
}

// Plays a single frame of the given length: LongFrame(2.0) passes two seconds in one go, where
// Wait(2.0) takes 60 frames. It does not ask BeforeFrame and takes no boss pictures.
void Harness::LongFrame(double seconds) {
    engine::Input::BeginFrame();
    game->services->Poll();
    world->Frame(seconds);
    if (AfterFrame) AfterFrame();
}

void Harness::Wait(double seconds) {
    // Rounds to the nearest frame and runs at least one: 0.25 seconds is 7.5 frames and gives 8,
    // while 0 gives 1.
    Step(std::max(1, static_cast<int>(seconds * 30 + 0.5)));
}

// Finds the screen point where a tap would hit the named object, or says why there is none. Since
// the point is written before the last two checks, it means something only when the result is
// true.
bool Harness::Locate(const std::string& name, glm::vec2& at, std::string& why) {
    engine::SceneObject* object = world->Find(name);
    if (!object) {
        why = "no visible object named " + name;
        return false;
    }
    auto* collider = object->GetComponent<engine::Collider>();
    if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger) {
        why = name + " cannot be tapped";
        return false;
    }
    engine::Camera* camera = engine::Camera::ForLayer(object->Layer());
    if (!camera) {
        why = "no camera shows " + name;
        return false;
    }
    at = camera->WorldToScreen(collider->WorldCentre());
    // The far edges are outside: on a screen 1080 wide, x may be 1079.5 but not 1080.
    if (at.x < 0 || at.y < 0 || at.x >= engine::Screen::Width() || at.y >= engine::Screen::Height()) {
        why = name + " is off the screen";
        return false;
    }
    // Asks what a tap at this point would hit, on all layers. It compares colliders, not objects,
    // so a second collider on the same object also counts as a cover.
    engine::Collider* top = engine::Physics::Pick(*camera, at, ~0u);
    if (top != collider) {
        why = name + " is covered by " + (top ? top->Object().Name() : std::string("nothing"));
        return false;
    }
    return true;
}

// Press and release each get a frame of their own, so the game sees the pointer held down before
// it is let go.
void Harness::TapAt(glm::vec2 at) {
    engine::Input::QueueMove(at);
    engine::Input::QueuePress(at);
    Step(1);
    engine::Input::QueueRelease(at);
    Step(1);
}

bool Harness::Tap(const std::string& name, std::string& why) {
    glm::vec2 at;
    // When the object cannot be tapped nothing is queued and no frame runs, so the game is left as
    // it was.
    if (!Locate(name, at, why)) return false;
    TapAt(at);
    return true;
}

// Takes 12 frames: one for the press, ten for the moves and one for the release.
void Harness::Drag(glm::vec2 from, glm::vec2 to) {
    engine::Input::QueueMove(from);
    engine::Input::QueuePress(from);
    Step(1);
    constexpr int Steps = 10;
    for (int i = 1; i <= Steps; ++i) {
        // Counting from 1 to 10 makes the last move land on the target. Dragging from x 0 to x 100
        // moves to 10, 20 and so on up to 100, and the release adds no further movement.
        engine::Input::QueueMove(from + (to - from) * (static_cast<float>(i) / Steps));
        Step(1);
    }
    engine::Input::QueueRelease(to);
    Step(1);
}

// Sets the flags in the save held in memory, which must already be loaded; it does not write the
// save itself. A new unlock has to be added to this list by hand.
void Harness::UnlockEverything() {
    auto& save = *Mox::Common::Utils::playerSave;
    for (bool* flag :
         {&save.Unlocked_TowerUpgrades, &save.Unlocked_Lightning,     &save.Unlocked_Earth,
          &save.Unlocked_Frostbolt,     &save.Unlocked_LongBolt,      &save.Unlocked_Charging,
          &save.Unlocked_Branching,     &save.Unlocked_Splash,        &save.Unlocked_Concussion,
          &save.Unlocked_FireBomb,      &save.Unlocked_Rapid,         &save.Unlocked_Crystal,
          &save.Unlocked_Power,         &save.Unlocked_DamageSupport, &save.Unlocked_RangeSupport,
          &save.Unlocked_XPSupport,     &save.Unlocked_GoldSupport,   &save.Unlocked_DamageMine,
          &save.Unlocked_FreezeMine,    &save.Unlocked_AcidMine,      &save.Unlocked_StickyMine})
        *flag = true;
}

void Harness::StartLevel(int number) {
    // A hook, when set, takes over entirely, including running any frames the level needs to open.
    if (OpenLevel) {
        OpenLevel(number);
        return;
    }
    // The number is set before the scene is loaded, so that it is in place when the scene starts.
    Mox::Common::Utils::ActiveLevelNumber = number;
    world->LoadScene("GameScene");
    Step(1);
}

void Harness::Back() {
    engine::Input::QueueBack();
    Step(1);
}

// Draws the world as it stands without running a frame, so taking a picture moves no game time on.
bool Harness::Shot(const std::string& path, std::string& error) {
    if (!display) {
        // The final 0 leaves a video driver already chosen in the environment in force.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        platform::DisplayOptions size;
        size.width = options.width;
        size.height = options.height;
        display = platform::SdlDisplay::Open(size, error);
        // The display stays empty after a failure, so the next picture tries to open it again.
        if (!display) return false;
        engine::SpriteLibrary::Instance().SetRenderer(display.get());
        engine::PictureRenderer::SetDisplay(display.get());
        game->fonts->SetRenderer(display.get());
    }
    engine::DrawList list;
    engine::BuildDrawList(list);
    display->Present(list);
    engine::Image image;
    if (!display->Capture(image) || !engine::WritePng(image, path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

namespace {

// The dig: where the tunnel ends, where the ice stands and what each arrow offers.
std::string GroundState(engine::World& world) {
    // Returns a piece of JSON that begins with a comma, to be set inside State's object. Outside a
    // battle it is empty, so these keys are then missing rather than null.
    engine::SceneObject* controller = world.Find("Game");
    auto* game = controller ? controller->GetComponent<Mox::Game>() : nullptr;
    const auto* level = Mox::Common::Utils::gameState.get();
    if (!game || !level || !game->spawnPoint) return "";
    // The names are picked by the number of the enum value, so their order must match the enum and
    // a new value needs a name here.
    static constexpr const char* Kinds[] = {"None", "Diggable", "Blocked", "Built", "DeadEnd"};
    std::ostringstream json;
    json << ",\"tunnel_end\":";
    if (game->ActiveEndTile)
        json << "[" << game->ActiveEndTile->X << "," << game->ActiveEndTile->Y << "]";
    else
        json << "null";
    json << ",\"path\":" << level->Path.size() << ",\"fog_row\":" << level->NextEnemySpawnGroundLevel;
    json << ",\"east\":\"" << Kinds[static_cast<int>(game->spawnPoint->eastDiggable)] << "\",\"west\":\""
         << Kinds[static_cast<int>(game->spawnPoint->westDiggable)] << "\",\"south\":\""
         << Kinds[static_cast<int>(game->spawnPoint->southDiggable)] << "\"";
    return json.str();
}

// What the saved progress holds of the level in play: its attempts, wins, losses and stars.
std::string SavedResult() {
    namespace Utils = Mox::Common::Utils;
    const auto* save = Utils::playerSave.get();
    const int n = Utils::ActiveLevelNumber.value_or(0);
    // The level number is also the index into the saved levels, and 0 counts as no level: with 50
    // records, 1 to 49 are accepted.
    if (!save || n <= 0 || n >= static_cast<int>(save->LevelData.size())) return ",\"saved\":null";
    const auto& record = save->LevelData[n];
    std::ostringstream json;
    json << ",\"saved\":{\"attempts\":" << record.Attempts << ",\"won\":" << record.Attempts_Success
         << ",\"lost\":" << record.Attempts_Fail << ",\"stars\":" << record.Stars << "}";
    return json.str();
}

}  // namespace

// Describes the game as one line of JSON, put together from pieces, for a script to read between
// steps.
std::string Harness::State() {
    namespace Utils = Mox::Common::Utils;
    using EndGameState = Mox::Common::GameState::EndGameState;
    std::ostringstream json;
    auto* scene = world->ActiveScene();
    json << "{\"scene\":\"" << (scene ? scene->Name() : std::string()) << "\"";
    json << ",\"level\":";
    if (Utils::ActiveLevelNumber)
        json << *Utils::ActiveLevelNumber;
    else
        json << "null";
    json << ",\"diamonds\":" << (Utils::playerData ? Utils::playerData->Diamonds : 0);
    json << ",\"language\":\"" << engine::Localization::Language() << "\"";
    if (const auto* state = Utils::gameState.get()) {
        // Indexed by the number of the end state, so the order must follow the enum.
        static constexpr const char* Ends[] = {"None", "BossKilled", "StonesZero", "DeadEnd", "Surrendered"};
        json << ",\"gold\":" << engine::FormatShortest(state->Gold()) << ",\"crystal\":" << state->Crystal()
             << ",\"wave\":" << state->WaveNumber << ",\"enemies\":" << state->ActiveEnemies.size()
             << ",\"paused\":" << (state->Paused ? "true" : "false") << ",\"end_state\":\""
             << Ends[static_cast<int>(state->EndState)] << "\"";
        (void)EndGameState::None;
    } else {
        // Writes the same keys as the branch above with null values, so a reader can tell "no
        // battle" from a count of zero.
        json << ",\"gold\":null,\"crystal\":null,\"wave\":null,\"enemies\":null,\"paused\":null,\"end_"
                "state\":null";
    }
    json << GroundState(*world);
    json << ",\"towers_left\":";
    if (const auto* state = Utils::gameState.get())
        json << state->TowersRemaining;
    else
        json << "null";
    json << SavedResult() << ",\"frame\":" << engine::Time::FrameCount() << "}";
    return json.str();
}

}  // namespace playtest
