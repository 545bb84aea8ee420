#include "playtest/script.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/towers/tower_script.h"
#include "battle/tutorial/level_tutorial.h"
#include "core/achievement_list.h"
#include "core/enemy_spawn_data.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_ads.h"
#include "core/utils_castle.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "menus/castles/build_screen.h"
#include "menus/menu/info_screen.h"
#include "menus/menu/menu_screen.h"
#include "menus/news/news_screen.h"
#include "menus/settings/settings_screen.h"
#include "menus/upgrades/upgrade_screen.h"
#include "playtest/bot_campaign.h"
#include "playtest/gallery.h"
#include "playtest/harness.h"
#include "playtest/widget_board.h"
#include "shell/screens/diamonds_received_dialog.h"

namespace playtest {
namespace {

constexpr int TenGameMinutes = 10 * 60 * 30;

struct Line {
    std::string source;
    int number;
};

bool Fail(const Line& where, const std::string& why) {
    std::fprintf(stderr, "%s:%d: %s\n", where.source.c_str(), where.number, why.c_str());
    return false;
}

Mox::Game* Battle(Harness& game) {
    engine::SceneObject* controller = game.World().Find("Game");
    return controller ? controller->GetComponent<Mox::Game>() : nullptr;
}

bool Tap(Harness& game, std::istream& in, const Line& where) {
    std::string name, why;
    in >> name;
    return game.Tap(name, why) || Fail(where, why);
}

/// Where a tap on the object lands, for drivers of the real window.
bool Where(Harness& game, std::istream& in, const Line& where) {
    std::string name, why;
    in >> name;
    glm::vec2 at;
    if (!game.Locate(name, at, why)) return Fail(where, why);
    std::printf("where %s %d %d\n", name.c_str(), static_cast<int>(at.x), static_cast<int>(at.y));
    return true;
}

/// Puts a finger down on the object and keeps it there, to see the pressed look.
bool Press(Harness& game, std::istream& in, const Line& where) {
    std::string name, why;
    in >> name;
    glm::vec2 at;
    if (!game.Locate(name, at, why)) return Fail(where, why);
    engine::Input::QueuePress(at);
    game.Step(2);
    return true;
}

bool Drag(Harness& game, std::istream& in, const Line& where) {
    float x0, y0, x1, y1;
    if (!(in >> x0 >> y0 >> x1 >> y1)) return Fail(where, "drag takes four numbers");
    game.Drag({x0, y0}, {x1, y1});
    return true;
}

bool Back(Harness& game, std::istream&, const Line&) {
    game.Back();
    return true;
}

bool Wait(Harness& game, std::istream& in, const Line& where) {
    double seconds;
    if (!(in >> seconds) || seconds < 0) return Fail(where, "wait takes seconds");
    game.Wait(seconds);
    return true;
}

/// Plays on until the object is there to be tapped, for at most ten game minutes; with
/// answerDialogs, as a player who answers every tutorial dialog on the way with its button.
bool PlayUntilThere(Harness& game, std::istream& in, const Line& where, bool answerDialogs) {
    std::string name, why;
    in >> name;
    glm::vec2 at;
    for (int frame = 0; frame < TenGameMinutes; ++frame) {
        if (game.Locate(name, at, why)) return true;
        std::string ignored;
        if (answerDialogs && game.Locate("TutorialCloseButton", at, ignored)) {
            std::printf("dialog answered at frame %d\n", frame);
            game.Wait(0.5);
            game.Tap("TutorialCloseButton", ignored);
        }
        game.Step(1);
    }
    return Fail(where, "after ten game minutes: " + why);
}

bool Until(Harness& game, std::istream& in, const Line& where) {
    return PlayUntilThere(game, in, where, false);
}

bool Through(Harness& game, std::istream& in, const Line& where) {
    return PlayUntilThere(game, in, where, true);
}

bool Shot(Harness& game, std::istream& in, const Line& where) {
    std::string path, why;
    in >> path;
    return game.Shot(path, why) || Fail(where, why);
}

/// A shortcut while the menu cannot start a level yet: straight into the battle scene.
bool Level(Harness& game, std::istream& in, const Line& where) {
    int number;
    if (!(in >> number) || number == 0 || number < -1 || number > 72)
        return Fail(where, "level takes a level number, or -1 for survival");
    game.StartLevel(number);
    return true;
}

/// A tutorial screen opened as its lesson would open it, for looking at every one of them.
bool Tutorial(Harness&, std::istream& in, const Line& where) {
    std::string name;
    in >> name;
    engine::SceneObject* controller = engine::Find("Game");
    auto* parts = controller ? controller->GetComponent<Mox::GameParts>() : nullptr;
    if (!parts) return Fail(where, "tutorial needs a level in play");
    parts->ShowTutorialScreen(name);
    if (!parts->TutorialScreenShowing(name)) return Fail(where, "there is no tutorial screen " + name);
    return true;
}

/// The save counts the level as won once, so it plays without its lessons.
bool Won(Harness&, std::istream& in, const Line& where) {
    int number = 0;
    auto& levels = Mox::Common::Utils::playerSave->LevelData;
    if (!(in >> number) || number < 1 || number >= static_cast<int>(levels.size()))
        return Fail(where, "won takes a level number");
    levels[number].Stars = std::max(levels[number].Stars, 1);
    levels[number].Unlocked = true;
    return true;
}

/// A shortcut to a level's end for pictures of the end windows: the field is cleared and
/// the last wave counts as beaten, as if the towers had done it. In survival a number gives
/// the run its score first.
bool Finish(Harness& game, std::istream& in, const Line& where) {
    Mox::Game* battle = Battle(game);
    if (!battle || !Mox::Common::Utils::gameState) return Fail(where, "finish needs a level in play");
    double score = 0;
    if (in >> score) Mox::Common::Utils::gameState->SurvivalScore = score;
    battle->SetEndGame();
    battle->ClearEnemies();
    battle->CheckIfLastEnemy();
    return true;
}

/// The level in play counts this many diamonds dug up, for the end windows' diamonds badge.
bool Mined(Harness&, std::istream& in, const Line& where) {
    int diamonds = 0;
    if (!Mox::Common::Utils::gameState) return Fail(where, "mined needs a level in play");
    if (!(in >> diamonds) || diamonds < 0) return Fail(where, "mined takes a number of diamonds");
    Mox::Common::Utils::gameState->DiamondsMined = diamonds;
    return true;
}

/// The level in play counts every piece of its relic dug up (the level must hold its relic, its
/// map found before), and with "map" its map too, as if found this time.
bool Dug(Harness&, std::istream& in, const Line& where) {
    auto* level = Mox::Common::Utils::gameState.get();
    if (!level) return Fail(where, "dug needs a level in play");
    std::string what;
    in >> what;
    if (what == "map") {
        level->MapCollected = true;
        return true;
    }
    if (what != "relic") return Fail(where, "dug takes map or relic");
    if (!level->RelicMode || level->RelicCount < 1) return Fail(where, "this level holds no relic to dig");
    level->Relic1 = level->Relic2 = true;
    level->Relic3 = level->RelicCount >= 3;
    level->Relic4 = level->RelicCount >= 4;
    return true;
}

/// Every standing tower gains this much experience, as from its own shots.
bool Xp(Harness& game, std::istream& in, const Line& where) {
    Mox::Game* battle = Battle(game);
    double xp = 0;
    if (!battle) return Fail(where, "xp needs a level in play");
    if (!(in >> xp) || xp < 0) return Fail(where, "xp takes an amount of experience");
    for (Mox::TowerScript* tower : battle->allTowers)
        tower->GiveBonusXP(xp);
    return true;
}

/// The level in play holds this much gold and crystal, for pictures of a battle far along: a
/// shaft built up with every kind of tower, support and trap before its waves come.
bool Treasury(Harness&, std::istream& in, const Line& where) {
    auto* level = Mox::Common::Utils::gameState.get();
    if (!level) return Fail(where, "treasury needs a level in play");
    double gold = 0;
    int crystal = 0;
    if (!(in >> gold >> crystal) || gold < 0 || crystal < 0)
        return Fail(where, "treasury takes gold and crystal");
    level->SetGold(gold);
    level->SetCrystal(crystal);
    return true;
}

/// A group of enemies let out of the portal on top of the level's own waves, as a wave would let
/// them out: COUNT of the code (such as "Ogre3") every INTERVAL seconds on the LANES ("LCR").
bool Crowd(Harness&, std::istream& in, const Line& where) {
    auto* level = Mox::Common::Utils::gameState.get();
    if (!level || level->Path.size() < 2) return Fail(where, "crowd needs a tunnel dug in a level in play");
    std::string code, lanes;
    int count = 0;
    float interval = 0;
    if (!(in >> code >> count >> interval >> lanes) || count < 1 || interval <= 0)
        return Fail(where, "crowd takes an enemy code, a count, seconds between them and lanes");
    // The groups outlive the script line; a level in play keeps only their addresses.
    static std::vector<std::unique_ptr<Mox::Common::EnemySpawnData>> groups;
    groups.push_back(std::make_unique<Mox::Common::EnemySpawnData>(0, code, count, 0, interval, lanes));
    if (groups.back()->EnemyType == Mox::Common::Utils::EnemyType::None)
        return Fail(where, "no enemy goes by the code " + code);
    level->CurrentEnemySpawnData.push_back(groups.back().get());
    return true;
}

bool Unlock(Harness& game, std::istream&, const Line&) {
    game.UnlockEverything();
    return true;
}

/// A player who has dug up diamonds before and now holds this many.
bool Diamonds(Harness&, std::istream& in, const Line& where) {
    int diamonds = 0;
    if (!(in >> diamonds) || diamonds < 0) return Fail(where, "diamonds takes a number of diamonds");
    Mox::Common::Utils::playerSave->SeenDiamond = true;
    Mox::Common::Utils::playerData->Diamonds = diamonds;
    return true;
}

bool State(Harness& game, std::istream&, const Line&) {
    std::printf("%s\n", game.State().c_str());
    return true;
}

/// What the menu does when a watched video has paid out.
bool Reward(Harness&, std::istream& in, const Line& where) {
    int diamonds = 0;
    if (!(in >> diamonds)) return Fail(where, "reward takes a number of diamonds");
    auto* set = Mox::Common::Utils::persistentObjectsParent;
    auto* dialog = set ? set->GetComponentInChildren<Mox::ShopIAPDialog>(true) : nullptr;
    if (!dialog) return Fail(where, "there is no diamonds dialog");
    dialog->ShowSuccessVideoDiamonds(diamonds);
    return true;
}

/// The banner setting, which the shipped game keeps off; with no banner to be had the
/// house banner stands in.
bool Ads(Harness&, std::istream&, const Line&) {
    Mox::Common::Utils::SetShowAds(true);
    Mox::Common::Utils::SetDelayedAdsOff();
    return true;
}

/// A player who has won the first N levels (every other one with its relic, every third
/// with its map) and played survival once; the menu starts again from its title.
bool Progress(Harness& game, std::istream& in, const Line& where) {
    int won = 0;
    if (!(in >> won) || won < 0 || won > 72) return Fail(where, "progress takes a number of levels, 0 to 72");
    auto& save = *Mox::Common::Utils::playerSave;
    for (int n = 1; n <= won && n < static_cast<int>(save.LevelData.size()); ++n) {
        auto& level = save.LevelData[n];
        level.Unlocked = true;
        level.Stars = n % 4 == 0 ? 2 : 3;
        level.Relic = n % 2 == 1;
        level.MapFound = n % 3 != 0;
    }
    if (won + 1 < static_cast<int>(save.LevelData.size())) save.LevelData[won + 1].Unlocked = true;
    // What those levels taught stays learnt: their towers open and their first finds told.
    Mox::GrantLessonsOfLevelsWon(save, won);
    save.Unlocked_Survival = won >= 10;
    if (won >= 10) {
        auto& data = *Mox::Common::Utils::playerData;
        data.SurvivalHighestScore = 48210;
        data.SurvivalHighestWave = 14;
        data.SurvivalLastScore = 30975;
    }
    game.World().LoadScene("MenuScene");
    game.Step(1);
    return true;
}

/// The level ends as when its last enemy falls: the battle records the victory itself.
bool Win(Harness& game, std::istream&, const Line& where) {
    Mox::Game* battle = Battle(game);
    if (!battle) return Fail(where, "win needs a level in play");
    battle->SetEndGame();
    if (!battle->CheckIfLastEnemy()) return Fail(where, "enemies are still in the tunnel");
    return true;
}

/// What the end screens' and the pause screen's menu buttons do: back through the doors.
bool Leave(Harness& game, std::istream&, const Line& where) {
    Mox::Game* battle = Battle(game);
    if (!battle) return Fail(where, "leave needs a level in play");
    battle->LoadNextScene(true);
    return true;
}

/// An unlock as the profile reports it while the game service is signed out.
bool Notice(Harness&, std::istream& in, const Line& where) {
    int index = 0;
    const auto& list = Mox::Common::Utils::AchievementList();
    if (!(in >> index) || index < 0 || index >= static_cast<int>(list.size()))
        return Fail(where, "notice takes the index of an achievement");
    Mox::Common::AchievementUnlockedEventArgs unlocked{list[index].Key, list[index]};
    Mox::Common::Utils::playerData->AchievementUnlocked.emit(unlocked);
    return true;
}

/// One of the menu's windows opened over the menu, as its buttons open it.
bool Screen(Harness&, std::istream& in, const Line& where) {
    std::string which;
    in >> which;
    engine::SceneObject* root = engine::Find("Menu");
    auto* menu = root ? root->GetComponent<Mox::MenuScreen>() : nullptr;
    if (!menu) return Fail(where, "screen needs the menu on show");
    if (which == "settings" && menu->settingsScreen) {
        menu->settingsScreen->Show(true);
    } else if (which == "upgrades" && menu->upgradeScreen) {
        menu->upgradeScreen->Show();
    } else if (which == "castles" && menu->buildScreen) {
        menu->buildScreen->Show(true);
    } else if (which == "info" && menu->infoScreen) {
        menu->infoScreen->Show(true);  // no button of the game opens it yet
    } else if (which == "news" && menu->newsScreen) {
        menu->newsScreen->Show(false);
    } else if (which == "news-large" && menu->newsScreen) {
        // The window as a large item lays it out, its tile still on the built-in picture.
        auto& news = *menu->newsScreen;
        news.NewsButton1->DoNotShow = news.NewsButton2->DoNotShow = true;
        news.NewsButtonLarge->DoNotShow = false;
        news.Show(false);
    } else {
        return Fail(where, "screen takes settings, upgrades, castles, info, news or news-large");
    }
    return true;
}

/// The castle chosen for the levels to come, 0 to 3, as the castle picker would set it.
bool Castle(Harness&, std::istream& in, const Line& where) {
    int castle = -1;
    if (!(in >> castle) || castle < 0 || castle > 3) return Fail(where, "castle takes a castle, 0 to 3");
    Mox::Common::Utils::SetSelectedCastle(castle);
    if (Mox::Common::Utils::GetSelectedCastle() != castle)
        return Fail(where, "that castle cannot be chosen now");
    return true;
}

/// Stars and relics won and not yet spent.
bool Stars(Harness&, std::istream& in, const Line& where) {
    int stars = 0, relics = 0;
    if (!(in >> stars >> relics)) return Fail(where, "stars takes the stars and the relics to spend");
    auto& save = *Mox::Common::Utils::playerSave;
    save.AvailableStars = save.TotalStars = stars;
    save.AvailableRelics = save.TotalRelics = relics;
    return true;
}

/// Upgrades already bought: the tree (0 ice to 3 earth, 4 the relics), then the nodes.
bool Owned(Harness&, std::istream& in, const Line& where) {
    int tree = 0;
    if (!(in >> tree) || tree < 0 || tree > 4) return Fail(where, "owned takes a tree, 0 to 4, and nodes");
    auto& save = *Mox::Common::Utils::playerSave;
    for (int node; in >> node;) {
        if (tree == 4)
            save.SetRelicUpgradeByIndex(node, true);
        else
            save.TowerUpgrades[tree].SetByIndex(node, true);
    }
    return true;
}

bool TutorialsSeen(Harness&, std::istream&, const Line&) {
    auto& save = *Mox::Common::Utils::playerSave;
    save.CompletedUpgradeScreenTutorial = save.SeenRelicUpgrades = true;
    save.SeenRelicReminder1 = save.SeenRelicReminder2 = save.SeenRelicReminder3 = true;
    save.SeenBuildIceCastle = true;
    return true;
}

/// A seasoned player: every tower, support and trap open, every enemy met, every find told.
bool SeenAll(Harness& game, std::istream&, const Line&) {
    game.UnlockEverything();
    SeeEverything(*Mox::Common::Utils::playerSave);
    return true;
}

/// Every node of every upgrade tree owned, the relic tree's too.
bool OwnAll(Harness&, std::istream&, const Line&) {
    auto& save = *Mox::Common::Utils::playerSave;
    OwnEveryTreeNode(save);
    OwnEveryRelicNode(save);
    return true;
}

/// Achievements already won, by their index in the list.
bool Achieved(Harness&, std::istream& in, const Line& where) {
    const auto& list = Mox::Common::Utils::AchievementList();
    int count = 0;
    for (int index; in >> index; ++count) {
        if (index < 0 || index >= static_cast<int>(list.size()))
            return Fail(where, "achieved takes indices of achievements");
        Mox::Common::Utils::playerData->AchievementUnlocks[list[index].Key] = true;
    }
    return count > 0 || Fail(where, "achieved takes indices of achievements");
}

/// Every label on show passes the gallery's checks.
bool Labels(Harness&, std::istream&, const Line& where) {
    auto faults = CheckLabels();
    for (auto& fault : faults)
        Fail(where, fault);
    return faults.empty();
}

/// The effect widgets have no screen of their own: a board of them over the scene.
bool Widgets(Harness& game, std::istream&, const Line& where) {
    return BuildWidgetBoard(game.World()) || Fail(where, "no scene with a camera to lay the board over");
}
struct Command {
    const char* name;
    bool (*run)(Harness& game, std::istream& in, const Line& where);
};

// clang-format off
constexpr Command Commands[] = {
    {"tap",            Tap},
    {"where",          Where},
    {"press",          Press},
    {"drag",           Drag},
    {"back",           Back},
    {"wait",           Wait},
    {"until",          Until},
    {"through",        Through},
    {"shot",           Shot},
    {"level",          Level},
    {"tutorial",       Tutorial},
    {"won",            Won},
    {"finish",         Finish},
    {"xp",             Xp},
    {"treasury",       Treasury},
    {"crowd",          Crowd},
    {"mined",          Mined},
    {"dug",            Dug},
    {"unlock",         Unlock},
    {"diamonds",       Diamonds},
    {"state",          State},
    {"reward",         Reward},
    {"ads",            Ads},
    {"progress",       Progress},
    {"win",            Win},
    {"leave",          Leave},
    {"notice",         Notice},
    {"screen",         Screen},
    {"stars",          Stars},
    {"castle",         Castle},
    {"owned",          Owned},
    {"tutorials-seen", TutorialsSeen},
    {"seen-all",       SeenAll},
    {"own-all",        OwnAll},
    {"achieved",       Achieved},
    {"labels",         Labels},
    {"widgets",        Widgets},
};
// clang-format on

bool RunLine(Harness& game, const std::string& text, const Line& where) {
    std::istringstream in(text);
    std::string command;
    in >> command;
    if (command.empty() || command[0] == '#') return true;
    for (const Command& known : Commands)
        if (command == known.name) return known.run(game, in, where);
    return Fail(where, "unknown command " + command);
}

}  // namespace

bool RunScript(Harness& game, std::istream& lines, const std::string& sourceName) {
    std::string text;
    int number = 0;
    while (std::getline(lines, text)) {
        ++number;
        if (!RunLine(game, text, {sourceName, number})) return false;
        if (engine::MissingContentCount() > 0)
            return Fail({sourceName, number}, "something the game asked for is missing (see the log)");
    }
    return true;
}

}  // namespace playtest
