#include "playtest/monkey.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_saving.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/app.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "playtest/bot_player.h"
#include "playtest/harness.h"
#include "playtest/monkey_checks.h"
#include "playtest/monkey_news.h"
#include "playtest/monkey_targets.h"

// Set by the sanitizers when they are linked in; called before they end the program.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace playtest {
namespace {

namespace Utils = Mox::Common::Utils;

// How far into the campaign each stage's save has got: the levels won before the first tap.
constexpr std::array<int, 6> LevelsWonAtStage = {0, 3, 15, 33, 60, 72};

constexpr int HomeEvery = 12000;  // frames between tries of the way back to the menu
constexpr int HomeActions = 250;  // what a player may need to get there from anywhere
constexpr std::size_t InputsKept = 20;
constexpr int LookEvery = 15;  // frames between two looks at which screens are open
constexpr int HandEvery = 90;  // the monkey's hand acts once in so many frames while the bot plays
constexpr double FrameSeconds = 1.0 / 30.0;

// What each seed runs with, besides the stage of its save and one or two taps to build.
struct Plan {
    int stage = 0;
    bool twoTap = false;
    // The bot plays the levels the monkey opens, and the monkey heads for a level worth winning.
    bool helped = false;
    // No save holds a level one wave from its end, and the bot wins neither of the campaign's
    // last levels: on the stages that have reached them, the helped runs meet enemies with one
    // hit point left, so that the real ends of those levels are played through.
    bool frail = false;
    // A news host answers (in memory), with one large item or two small ones.
    bool news = false;
    bool largeNews = false;
    // The title shows its information button, which the game keeps hidden.
    bool info = false;
};

Plan PlanFor(unsigned long long seed, const MonkeyOptions& options) {
    Plan plan;
    plan.stage = options.stage >= 0 ? options.stage : static_cast<int>(seed % LevelsWonAtStage.size());
    plan.twoTap = seed % 2 == 0;
    plan.helped = options.helped >= 0 ? options.helped == 1 : seed % 4 < 2;
    plan.frail = plan.helped && plan.stage >= 4;
    plan.news = seed % 3 != 0;
    plan.largeNews = seed % 5 < 3;
    plan.info = seed % 4 >= 2;
    return plan;
}

// Thrown out of the bot's play by the monkey's hand: a fault, the end of the run or a quit end the
// run; the level being left (the bot holds pointers into it) only ends the bot's play.
struct StopPlay {
    bool endsRun = true;
};

// What a player does, weighed by how often.
enum class Act { Tap, DoubleTap, TapAnywhere, Drag, Back, Background, LongFrame, Idle, TwoTapSwitch };
struct Weighed {
    Act act;
    int weight;
};
constexpr Weighed Acts[] = {
    {Act::Tap, 46},       {Act::DoubleTap, 8}, {Act::TapAnywhere, 5}, {Act::Drag, 9},         {Act::Back, 7},
    {Act::Background, 2}, {Act::LongFrame, 3}, {Act::Idle, 19},       {Act::TwoTapSwitch, 1},
};

// The last inputs, kept where a crash report can reach them.
std::deque<std::string> recentInputs;
unsigned long long runSeed = 0;
long runFrame = 0;

void PrintRecentInputs() {
    std::fprintf(stderr, "monkey: seed %llu, frame %ld; the last inputs:\n", runSeed, runFrame);
    for (const auto& line : recentInputs)
        std::fprintf(stderr, "  %s\n", line.c_str());
}

void OnCrash(int signal) {
    PrintRecentInputs();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool IsHomeWord(const std::string& name) {
    static constexpr const char* Words[] = {"menu", "close", "back",   "quit",  "exit",     "home", "yes",
                                            "ok",   "no",    "cancel", "pause", "continue", "skip"};
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(Words), std::end(Words),
                       [&](const char* word) { return lower.find(word) != std::string::npos; });
}

// What the monkey may tap: all that is live but the quit button, since quitting ends the program
// and with it the run (the real window's checks close the game).
std::vector<TapTarget> Targets() {
    auto targets = LiveTargets();
    std::erase_if(targets, [](const TapTarget& t) { return t.name == "QuitScreen_Yes"; });
    return targets;
}

class Monkey {
  public:
    Monkey(Harness& game, const MonkeyOptions& options)
        : game(game),
          options(options),
          plan(PlanFor(game.GetOptions().seed, options)),
          random(game.GetOptions().seed * 0x9E3779B97F4A7C15ull + 1) {}

    int Run();

  private:
    void PrepareSave(int stage);
    bool Frames(int count);
    void Look();
    bool SurvivalToHandOver() const;
    bool HandOver(int number);
    double HandFrame();
    void HandAct(double& seconds);
    void ChooseAim();
    std::vector<playtest::TapTarget> TowardsAim(const std::vector<playtest::TapTarget>& targets);
    bool Do(Act act);
    bool TapAt(glm::vec2 at, const std::string& what);
    bool TapOneOf(const std::vector<playtest::TapTarget>& targets);
    bool Drag();
    std::vector<playtest::TapTarget> Preferred(std::vector<playtest::TapTarget> targets);
    bool GoHome();
    bool AtHome();
    bool LeaveLevelWithoutPauseScreen();

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    glm::vec2 AnyPoint() {
        return {static_cast<float>(Uniform(0, engine::Screen::Width() - 1)),
                static_cast<float>(Uniform(0, engine::Screen::Height() - 1))};
    }
    void Note(const std::string& input);
    bool Fail(const std::string& why);

    Harness& game;
    MonkeyOptions options;
    Plan plan;
    std::mt19937_64 random;
    MonkeyChecks checks;
    std::set<std::string> screens;
    std::unique_ptr<StandInNews> news;
    long frame = 0;
    int faults = 0;
    bool leftWithoutPauseScreen = false;
    bool quit = false;
    bool infoShown = false;
    bool closing = false;  // the campaign's close is on the screen

    // The helped runs: the level the monkey heads for, the level last given to the bot, and the
    // hand's inputs under way while the bot plays.
    int aim = 1;
    int handedOver = 0;
    engine::Handle<engine::SceneObject> handed;  // the level's controller: a new level has a new one
    bool levelReached = false;                   // the bot's level is in play
    bool handChecks = false;
    int releaseIn = 0;
    glm::vec2 releaseAt{0, 0};
    int awayFor = 0;
    int resumeIn = 0;
};

void Monkey::Note(const std::string& input) {
    std::ostringstream line;
    line << "frame " << frame << ": " << input;
    recentInputs.push_back(line.str());
    if (recentInputs.size() > InputsKept) recentInputs.pop_front();
}

bool Monkey::Fail(const std::string& why) {
    ++faults;
    runFrame = frame;
    std::fprintf(stderr, "monkey: fault: %s\n", why.c_str());
    PrintRecentInputs();
    return false;
}

// Each frame runs and is checked on its own, so a fault names the frame it appeared in.
bool Monkey::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        game.Step(1);
        ++frame;
        runFrame = frame;
        if (const std::string fault = checks.Check(); !fault.empty()) return Fail(fault);
        if (engine::App::QuitRequested()) {
            // The player has left the game; the program would end here, so the run does.
            Note("the game quits");
            quit = true;
            return false;
        }
        if (frame % LookEvery == 0) Look();
    }
    return true;
}

// What is on the screen; and the title's hidden information button shown, on the runs that want it.
void Monkey::Look() {
    if (auto* scene = game.World().ActiveScene()) screens.insert(scene->Name());
    closing = AddScreensShown(screens);
    if (!plan.info) return;
    // Once the title has faded in far enough to show its start button, as its other icons do.
    engine::SceneObject* button = FindAnywhere("TS_Info");
    engine::SceneObject* start =
        button && button->Parent() ? button->Parent()->Find("TS_StartButton") : nullptr;
    if (!button || button->ActiveSelf() || !start || !start->ActiveInHierarchy()) return;
    if (!infoShown) std::printf("monkey: the title shows its hidden information button\n");
    infoShown = true;
    Note("the title's information button is shown");
    button->SetActive(true);
}

// The save of a player who has won the first levels of the campaign, each with one to three stars
// and some with their relic and map, as the victory windows record them.
void Monkey::PrepareSave(int stage) {
    auto& save = *Utils::playerSave;
    for (int n = 1; n <= LevelsWonAtStage[stage]; ++n) {
        const bool relic = Uniform(0, 2) > 0;
        save.SaveNormalModeVictory(n, Uniform(1, 3), Uniform(0, 1) == 1, relic ? 1 : 0, 1);
    }
    // Every tower, support and trap is opened by level 22 at the latest.
    if (LevelsWonAtStage[stage] >= 22) game.UnlockEverything();
    // Half the seeds build with one tap, half with two.
    Utils::playerData->TwoTapBuildMenu = plan.twoTap;
    // A player with progress has started the game before, so the news is fetched at the start, and
    // has played for a while (the harness's calendar stands still, so no time adds up in the run).
    if (stage > 0) Utils::playerData->TimesLoaded = std::max(Utils::playerData->TimesLoaded, 2);
    Utils::playerData->SecondsPlayed = std::max(Utils::playerData->SecondsPlayed, 1200 * stage);
    Utils::Save();
}

bool Monkey::TapAt(glm::vec2 at, const std::string& what) {
    Note("tap " + what + " at " + std::to_string(static_cast<int>(at.x)) + "," +
         std::to_string(static_cast<int>(at.y)));
    engine::Input::QueueMove(at);
    engine::Input::QueuePress(at);
    if (!Frames(1)) return false;
    engine::Input::QueueRelease(at);
    return Frames(1);
}

bool Monkey::TapOneOf(const std::vector<playtest::TapTarget>& targets) {
    if (targets.empty()) return TapAt(AnyPoint(), "nothing");
    const auto& target = targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
    screens.insert(target.screen);
    return TapAt(target.at, target.name);
}

// A player mostly digs, which moves a level on to its waves and its end: a third of the taps go to
// a dig arrow when one is up, or else to the button that brings them up.
std::vector<playtest::TapTarget> Monkey::Preferred(std::vector<playtest::TapTarget> targets) {
    // And a pause opened by the back key is mostly resumed, else no level would last to its end.
    auto resume =
        std::find_if(targets.begin(), targets.end(), [](const auto& t) { return t.name == "PS_Resume"; });
    if (resume != targets.end() && Uniform(0, 3) != 0) return {*resume};
    if (plan.helped && Uniform(0, 2) != 0)
        if (auto way = TowardsAim(targets); !way.empty()) return way;
    if (Uniform(0, 2) != 0) return targets;
    std::vector<playtest::TapTarget> digs;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(digs),
                 [](const auto& t) { return t.name.rfind("Dig", 0) == 0 && t.name != "DigModeButton"; });
    if (digs.empty())
        std::copy_if(targets.begin(), targets.end(), std::back_inserter(digs),
                     [](const auto& t) { return t.name == "DigModeButton"; });
    return digs.empty() ? targets : digs;
}

// The level the helped monkey heads for: the first not yet won (its win unlocks the next), or an
// early one again; on the frail runs the campaign's last levels, whose ends close the campaign.
void Monkey::ChooseAim() {
    const auto& save = *Utils::playerSave;
    int unwon = 1;
    while (unwon < Utils::TotalNumberOfRelicsInGame && save.LevelData[unwon].Attempts_Success > 0)
        ++unwon;
    if (plan.frail) {
        static constexpr int Ends[] = {60, 72};
        aim =
            handedOver % 2 == 0 && save.LevelData[unwon].Attempts_Success == 0 ? unwon : Ends[Uniform(0, 1)];
    } else {
        aim = handedOver % 2 == 0 ? unwon : Uniform(1, std::min(unwon, 10));
    }
}

// The taps that lead to the aimed level's button: out of an end window, past the title, the
// level's own button, or the page arrow towards it.
std::vector<playtest::TapTarget> Monkey::TowardsAim(const std::vector<playtest::TapTarget>& targets) {
    auto named = [&](const std::string& name) -> std::vector<playtest::TapTarget> {
        for (const auto& t : targets)
            if (t.name == name) return {t};
        return {};
    };
    for (const std::string& name :
         {"LevelButton_" + std::to_string(aim), std::string("TS_StartButton"), std::string("VS_MainMenu"),
          std::string("DS_MainMenu"), std::string("SS_MainMenu"), std::string("Unlock_OK")})
        if (auto way = named(name); !way.empty()) return way;
    int lowest = INT_MAX, highest = 0;
    for (const auto& t : targets) {
        if (t.name.rfind("LevelButton_", 0) != 0) continue;
        const int n = std::atoi(t.name.c_str() + 12);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    if (highest == 0) return {};
    if (aim > highest) return named("MM_NextLevelPage");
    if (aim < lowest) return named("MM_PreviousLevelPage");
    return {};
}

// A survival run the monkey has opened, that the bot has not had yet. The bot opens campaign
// levels itself, from their buttons in the menu; survival it takes where it stands.
bool Monkey::SurvivalToHandOver() const {
    auto* scene = game.World().ActiveScene();
    const auto* level = Utils::gameState.get();
    if (!plan.helped || !scene || scene->Name() != "GameScene" || !level || !level->SurvivalMode ||
        level->EndState != Mox::Common::GameState::EndGameState::None)
        return false;
    engine::SceneObject* controller = game.World().Find("Game");
    return controller && engine::Handle<engine::SceneObject>(controller) != handed;
}

// The bot opens the level by taps (or takes the survival run in play) and plays it, while the
// monkey's hand goes on acting now and then; each frame is still checked. The hand throws
// StopPlay to end the bot's play.
bool Monkey::HandOver(int number) {
    handed = nullptr;
    levelReached = false;
    Note("the bot plays level " + std::to_string(number));
    std::printf("monkey: frame %ld, the bot takes level %d\n", frame, number);
    bot::Approach approach;
    approach.variant = Uniform(0, 2);
    approach.relics = plan.frail;
    struct Hooks {
        Harness& game;
        ~Hooks() {
            game.BeforeFrame = nullptr;
            game.OpenLevel = nullptr;
        }
    } hooks{game};
    game.OpenLevel = [](int) {};  // the survival run in play is the one the monkey opened by taps
    game.BeforeFrame = [this] { return HandFrame(); };
    handChecks = false;
    releaseIn = resumeIn = 0;
    bool stopped = false, left = false;
    bot::Outcome outcome;
    try {
        outcome = bot::PlayLevel(game, number, approach);
    } catch (const StopPlay& stop) {
        stopped = stop.endsRun;
        left = !stop.endsRun;
    }
    std::printf("monkey: frame %ld, the bot %s level %d (wave %d, castle towers %d, %d built)\n", frame,
                stopped          ? "was stopped on"
                : left           ? "saw the monkey leave"
                : outcome.closed ? "found no way into"
                : outcome.won    ? "won"
                                 : "did not win",
                number, outcome.wave, outcome.towersLeft, outcome.built);
    game.BeforeFrame = nullptr;
    // Whatever the hand left under way is let go.
    if (releaseIn > 0) engine::Input::QueueRelease(releaseAt);
    if (awayFor > 0) engine::App::SetBackground(false);
    releaseIn = awayFor = resumeIn = 0;
    ++handedOver;
    ChooseAim();
    if (stopped) return false;
    if (const std::string fault = checks.Check(); !fault.empty()) return Fail(fault);
    return Frames(1);
}

// Before each frame of the bot's play: the frame before is checked, then the hand may act.
double Monkey::HandFrame() {
    if (handChecks) {
        ++frame;
        runFrame = frame;
        if (const std::string fault = checks.Check(); !fault.empty()) {
            Fail(fault);
            throw StopPlay{};
        }
        if (engine::App::QuitRequested()) {
            Note("the game quits");
            quit = true;
            throw StopPlay{};
        }
        if (frame % LookEvery == 0) Look();
        if (frame >= options.frames) throw StopPlay{};
    }
    handChecks = true;
    if (!levelReached) {
        // The bot is still on its way into the level, by its own taps in the menu.
        engine::SceneObject* controller = game.World().Find("Game");
        if (!controller || game.World().Find("Menu")) return FrameSeconds;
        handed = controller;
        levelReached = true;
    }
    auto* controller = handed.Get();
    auto* battle = controller ? controller->GetComponent<Mox::Game>() : nullptr;
    if (!battle || battle->loadingNextScene) throw StopPlay{false};
    // Survival has no end to reach but the castle's fall, so its enemies keep their strength.
    if (plan.frail)
        if (auto* level = Utils::gameState.get(); level && !level->SurvivalMode)
            for (auto* actor : level->ActiveEnemies)
                if (auto* enemy = dynamic_cast<Mox::EnemyScript*>(actor); enemy && enemy->Data)
                    enemy->Data->Health = std::min(enemy->Data->Health, 1.0);
    double seconds = FrameSeconds;
    if (releaseIn > 0 && --releaseIn == 0) engine::Input::QueueRelease(releaseAt);
    if (awayFor > 0 && --awayFor == 0) {
        engine::App::SetBackground(false);
        Note("back from the background");
    }
    if (resumeIn > 0 && --resumeIn == 0 && releaseIn == 0) {
        for (const auto& target : Targets())
            if (target.name == "PS_Resume") {
                Note("tap PS_Resume");
                releaseAt = target.at;
                engine::Input::QueueMove(releaseAt);
                engine::Input::QueuePress(releaseAt);
                releaseIn = 1;
            }
    }
    if (releaseIn == 0 && awayFor == 0 && Uniform(0, HandEvery - 1) == 0) HandAct(seconds);
    return seconds;
}

// One of the things a player does between the bot's taps. The ways out of the level are left
// alone, and so is a level that has ended or stands paused (but for the resume): the bot plays the
// level to its end.
void Monkey::HandAct(double& seconds) {
    const auto* level = Utils::gameState.get();
    if (!level || level->EndState != Mox::Common::GameState::EndGameState::None) return;
    auto targets = Targets();
    if (std::any_of(targets.begin(), targets.end(),
                    [](const TapTarget& t) { return t.name == "PS_Resume"; })) {
        if (resumeIn == 0) resumeIn = Uniform(10, 60);
        return;
    }
    const int roll = Uniform(0, 99);
    if (roll < 20) {
        Note("back");
        engine::Input::QueueBack();
        resumeIn = Uniform(10, 60);
    } else if (roll < 28) {
        awayFor = Uniform(1, 40);
        Note("to the background for " + std::to_string(awayFor) + " frames");
        engine::App::SetBackground(true);
    } else if (roll < 40) {
        seconds = Uniform(2, 40) / 10.0;
        Note("a frame of " + std::to_string(seconds) + " s");
    } else if (roll < 95) {
        std::erase_if(targets, [](const TapTarget& t) {
            return t.name.find("MainMenu") != std::string::npos ||
                   t.name.find("Restart") != std::string::npos;
        });
        const bool anywhere = targets.empty() || roll >= 88;
        releaseAt = anywhere ? AnyPoint() : targets[Uniform(0, static_cast<int>(targets.size()) - 1)].at;
        std::string what = "anywhere";
        if (!anywhere)
            for (const auto& t : targets)
                if (t.at == releaseAt) what = t.name;
        Note("tap " + what + " at " + std::to_string(static_cast<int>(releaseAt.x)) + "," +
             std::to_string(static_cast<int>(releaseAt.y)));
        engine::Input::QueueMove(releaseAt);
        engine::Input::QueuePress(releaseAt);
        releaseIn = Uniform(1, 3);
    } else {
        Utils::playerData->TwoTapBuildMenu = !Utils::playerData->TwoTapBuildMenu;
        Note(std::string("two-tap building ") + (Utils::playerData->TwoTapBuildMenu ? "on" : "off"));
    }
}

bool Monkey::Drag() {
    const glm::vec2 from = AnyPoint(), to = AnyPoint();
    const int steps = Uniform(1, 15);
    Note("drag " + std::to_string(static_cast<int>(from.x)) + "," + std::to_string(static_cast<int>(from.y)) +
         " to " + std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)) +
         " in " + std::to_string(steps) + " frames");
    engine::Input::QueueMove(from);
    engine::Input::QueuePress(from);
    if (!Frames(1)) return false;
    for (int i = 1; i <= steps; ++i) {
        engine::Input::QueueMove(from + (to - from) * (static_cast<float>(i) / steps));
        if (!Frames(1)) return false;
    }
    engine::Input::QueueRelease(to);
    return Frames(1);
}

bool Monkey::Do(playtest::Act act) {
    // Most players watch the campaign's close for a while before they tap it away.
    if (closing && act != Act::Back && Uniform(0, 9) != 0) act = Act::Idle;
    switch (act) {
        case Act::Tap:
            return TapOneOf(Preferred(Targets()));
        case Act::DoubleTap: {
            const auto targets = Targets();
            if (targets.empty()) return TapAt(AnyPoint(), "nothing");
            const auto& target = targets[Uniform(0, static_cast<int>(targets.size()) - 1)];
            return TapAt(target.at, target.name) && TapAt(target.at, target.name + " again");
        }
        case Act::TapAnywhere:
            return TapAt(AnyPoint(), "anywhere");
        case Act::Drag:
            return Drag();
        case Act::Back:
            Note("back");
            engine::Input::QueueBack();
            return Frames(1);
        case Act::Background: {
            const int away = Uniform(1, 40);
            Note("to the background for " + std::to_string(away) + " frames");
            engine::App::SetBackground(true);
            const bool held = Frames(away);
            engine::App::SetBackground(false);
            return held && Frames(1);
        }
        case Act::LongFrame: {
            const double seconds = Uniform(2, 40) / 10.0;
            Note("a frame of " + std::to_string(seconds) + " s");
            game.LongFrame(seconds);
            ++frame;
            const std::string fault = checks.Check();
            return fault.empty() || Fail(fault);
        }
        case Act::Idle: {
            const int frames = Uniform(1, 60);
            Note("wait " + std::to_string(frames) + " frames");
            return Frames(frames);
        }
        case Act::TwoTapSwitch:
            Utils::playerData->TwoTapBuildMenu = !Utils::playerData->TwoTapBuildMenu;
            Note(std::string("two-tap building ") + (Utils::playerData->TwoTapBuildMenu ? "on" : "off"));
            return Frames(1);
    }
    return true;
}

bool Monkey::AtHome() {
    auto* scene = game.World().ActiveScene();
    if (!scene || scene->Name() != "MenuScene") return false;
    const auto targets = Targets();
    // The title's start button or the main menu's own buttons, uncovered by any window.
    return std::any_of(targets.begin(), targets.end(),
                       [](const auto& t) { return t.name == "TS_StartButton" || t.name == "MM_Upgrades"; });
}

// A build without the pause screen has no button out of a level but its end: there the monkey
// leaves as that screen's menu button would, and says so, so that the way home is still tried
// from everywhere else.
bool Monkey::LeaveLevelWithoutPauseScreen() {
    auto* scene = game.World().ActiveScene();
    if (!scene || scene->Name() != "GameScene" || ExistsAnywhere("PS_MainMenu")) return false;
    auto* object = game.World().Find("Game");
    auto* battle = object ? object->GetComponent<Mox::Game>() : nullptr;
    if (!battle || battle->loadingNextScene) return false;
    if (!leftWithoutPauseScreen)
        std::printf("monkey: this build has no pause screen; levels are left by its call\n");
    leftWithoutPauseScreen = true;
    Note("leave the level as the pause screen would");
    battle->LoadNextScene(true);
    return Frames(1);
}

// A player who wants out: the back key, or the buttons that read like a way out, now and then
// something else. The menu must be reached within what such a player would bear.
bool Monkey::GoHome() {
    Note("-- back to the menu --");
    for (int i = 0; i < HomeActions; ++i) {
        if (AtHome()) return true;
        if (LeaveLevelWithoutPauseScreen()) continue;
        const int roll = Uniform(0, 99);
        if (roll < 35) {
            Note("back");
            engine::Input::QueueBack();
            if (!Frames(1)) return false;
        } else {
            auto targets = Targets();
            std::vector<playtest::TapTarget> ways;
            std::copy_if(targets.begin(), targets.end(), std::back_inserter(ways),
                         [](const auto& t) { return IsHomeWord(t.name); });
            if (!TapOneOf(roll < 85 && !ways.empty() ? ways : targets)) return false;
        }
        if (!Frames(Uniform(5, 30))) return false;
    }
    if (AtHome()) return true;
    std::string live;
    for (const auto& target : Targets())
        live += " " + target.name;
    return Fail("the menu cannot be reached by taps; " + game.State() + "; what can be tapped:" + live);
}

int Monkey::Run() {
    runSeed = game.GetOptions().seed;
    const int stage = plan.stage;
    PrepareSave(stage);
    if (plan.news) news = std::make_unique<StandInNews>(plan.largeNews);
    std::printf("monkey: seed %llu, stage %d (%d levels won), two-tap building %s%s%s%s\n", runSeed, stage,
                LevelsWonAtStage[stage], Utils::playerData->TwoTapBuildMenu ? "on" : "off",
                plan.helped ? ", the bot plays the levels opened" : "",
                plan.frail ? " against enemies of one hit point" : "",
                !plan.news       ? ""
                : plan.largeNews ? ", a news host with one large item"
                                 : ", a news host with two small items");
    ChooseAim();
    int total = 0;
    for (const auto& w : Acts)
        total += w.weight;
    long nextHome = HomeEvery;
    bool going = true;
    while (going && frame < options.frames) {
        if (frame >= nextHome) {
            going = GoHome();
            nextHome = frame + HomeEvery;
            continue;
        }
        if (SurvivalToHandOver()) {
            going = HandOver(-1);
            continue;
        }
        if (plan.helped && Uniform(0, 2) == 0 && AtHome()) {
            going = HandOver(aim);
            continue;
        }
        int roll = Uniform(0, total - 1);
        const Weighed* chosen = Acts;
        while (roll >= chosen->weight) {
            roll -= chosen->weight;
            ++chosen;
        }
        going = Do(chosen->act);
    }
    if (going) going = GoHome();
    if (quit) {
        std::printf("monkey: the game was asked to quit at frame %ld\n", frame);
        PrintRecentInputs();
    }
    std::string reached;
    for (const auto& screen : screens)
        reached += (reached.empty() ? "" : ", ") + screen;
    std::printf("screens: %s\n", reached.c_str());
    if (news) std::printf("news host: %d requests\n", news->Requests());
    std::printf("levels: %d started, %d ended, %d won\n", checks.LevelsStarted(), checks.LevelsEnded(),
                checks.LevelsWon());
    std::printf("%ld frames, %d faults\n", frame, faults);
    return faults;
}

}  // namespace

int RunMonkey(Harness& game, const MonkeyOptions& options) {
    if (options.stage >= static_cast<int>(LevelsWonAtStage.size())) {
        std::fprintf(stderr, "playtest: --stage takes 0 to %zu\n", LevelsWonAtStage.size() - 1);
        return 1;
    }
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(PrintRecentInputs);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE})
        std::signal(signal, OnCrash);
    // The game's running commentary would bury the faults; its warnings and errors stay.
    engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    Monkey monkey(game, options);
    return monkey.Run();
}

}  // namespace playtest
