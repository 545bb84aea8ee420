#include "playtest/gallery.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/common.hpp>
#include "engine/camera.h"
#include "engine/content.h"
#include "engine/drawable.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/text_label.h"
#include "playtest/harness.h"
#include "playtest/script.h"

namespace playtest {
namespace {

/// A picture: its file name and the player's way there from a cold start, as script lines,
/// written out or, where the way repeats itself, made by a function.
struct Picture {
    const char* name;
    const char* steps;
    std::string (*makeSteps)() = nullptr;
};

// Every tower form built and raised by taps on the first bonus level, whose shaft holds no stone:
// one element to a column (ice, fire, lightning, earth), the basic tower at levels 1, 2 and 3 on
// the first three rows, its first and second advanced forms on the next two.
std::string TowerFormsSteps() {
    std::string steps =
        "progress 64\nown-all\nunlock\ntutorials-seen\nseen-all\nlevel 61\nuntil DigModeButton\n"
        "treasury 9999 9999\ntap DigModeButton\nwait 0.5\n";
    for (int dig = 0; dig < 5; ++dig)
        steps += "until DigSouthButton\ntap DigSouthButton\nwait 0.6\n";
    struct Column {
        int x;
        const char* button;
    };
    constexpr Column Columns[] = {
        {0, "IceButton"}, {1, "FireButton"}, {3, "LightningButton"}, {4, "EarthButton"}};
    // Twice tapped: once to see what the button builds, once to build it.
    auto tapTwice = [&](int row, int column, const std::string& button) {
        steps += "tap GroundTile_" + std::to_string(row) + "_" + std::to_string(column) + "\nwait 0.5\ntap " +
                 button + "\nwait 0.3\ntap " + button + "\nwait 0.5\n";
    };
    for (int row = 2; row <= 6; ++row)
        for (const Column& column : Columns)
            tapTwice(row, column.x, column.button);
    // Rows 3 to 6 up a level, rows 4 to 6 once more, then the advanced forms; each upgrade
    // with the experience and the money it asks.
    struct Raise {
        int row;
        const char* button;
    };
    constexpr Raise Raises[] = {
        {3, "BasicUpgradeButton"}, {4, "BasicUpgradeButton"},  {5, "BasicUpgradeButton"},
        {6, "BasicUpgradeButton"}, {4, "BasicUpgradeButton"},  {5, "BasicUpgradeButton"},
        {6, "BasicUpgradeButton"}, {5, "UpgradeTowerButton1"}, {6, "UpgradeTowerButton2"}};
    for (const Raise& raise : Raises)
        for (const Column& column : Columns) {
            steps += "xp 100000\ntreasury 9999 9999\n";
            tapTwice(raise.row, column.x, raise.button);
        }
    // The shaft dragged up a little, towards the deepest row.
    return steps + "drag 300 600 300 530\nwait 1\n";
}

// Each screen joins this list when it is built.
constexpr Picture Pictures[] = {
    {"splash", "wait 0.3"},
    // The first level's shaft three digs in, its arrows out at the tunnel's end. These start in
    // the level itself; the way there through the menu has pictures of its own below.
    {"battle_ground_level01",
     "won 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 1"},
    // The first wave of the first level walking up the tunnel from the portal.
    {"battle_wave_level01",
     "won 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 12"},
    {"title_splash", "wait 1"},
    {"title", "wait 7"},
    {"menu", "wait 6\ntap TS_StartButton\nwait 1\n"},
    {"menu_button_pressed", "wait 6\ntap TS_StartButton\nwait 1\npress MM_Help"},
    {"loading_doors", "wait 6\ntap TS_StartButton\nwait 1\ntap LevelButton_1\nwait 1.6"},
    {"level", "wait 6\ntap TS_StartButton\nwait 1\ntap LevelButton_1\nwait 8"},
    {"encyclopedia", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 1"},
    {"encyclopedia_towers",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Towers\nwait 0.3\ntap "
     "HelpCard_0\nwait 1"},
    {"encyclopedia_resources",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Resources\nwait 0.3\ntap "
     "HelpCard_0\nwait 1"},
    {"encyclopedia_supports",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Support\nwait 1"},
    {"encyclopedia_traps",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Traps\nwait 1"},
    {"encyclopedia_enemies",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Enemies\nwait 0.3\ntap "
     "HelpCard_0\nwait 1"},
    {"encyclopedia_items",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Items\nwait 0.3\ntap "
     "HelpCard_0\nwait 1"},
    // A seasoned player's encyclopedia, every upgrade owned: every card known, each list scrolled to
    // its end with its last card open.
    {"encyclopedia_known_towers",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Towers\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag "
     "300 800 300 100\nwait 0.4\n"
     "tap HelpCard_11\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"encyclopedia_known_resources",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Resources\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\n"
     "tap HelpCard_8\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"encyclopedia_known_supports",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Support\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\n"
     "tap HelpCard_3\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"encyclopedia_known_traps",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Traps\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\n"
     "tap HelpCard_3\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"encyclopedia_known_enemies",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Enemies\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag "
     "300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 "
     "800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 "
     "300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\n"
     "tap HelpCard_34\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"encyclopedia_known_items",
     "seen-all\nown-all\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Help\nwait 0.5\ntap Help_Items\nwait "
     "0.3\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\n"
     "tap HelpCard_4\nwait 1\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"achievements_unlocked_end",
     "achieved 0 1 2 5 8 13 21 38 40 41 44 46\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Achievements\nwait "
     "1\n"
     "drag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag "
     "300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 "
     "800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 "
     "300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\ndrag 300 800 300 100\nwait 0.4\nwait 1"},
    {"achievements", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Achievements\nwait 1"},
    {"achievements_scrolled",
     "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Achievements\nwait 1\ndrag 300 800 300 100\nwait 1"},
    {"achievement_notice", "wait 2\nnotice 0\nwait 1.5"},
    {"leaderboards", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Leaderboards\nwait 1"},
    {"house_banner", "wait 2\nads\nwait 0.5"},
    {"house_banner_turned", "wait 2\nads\nwait 31"},
    {"diamonds_received", "wait 2\nreward 50\nwait 0.4"},
    // The menu's own screens.
    {"menu_survival_locked", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Page0\nwait 1"},
    {"menu_quit", "wait 7\nback\nwait 1"},
    {"menu_info", "wait 7\nscreen info\nwait 2"},
    {"menu_news", "wait 7\nscreen news\nwait 1"},
    {"menu_news_large", "wait 7\nscreen news-large\nwait 1"},
    {"menu_settings", "wait 7\ntap TS_Settings\nwait 1"},
    {"menu_upgrades", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Upgrades\nwait 1"},
    {"menu_castles_welcome", "wait 6\ntap TS_StartButton\nwait 1\ntap MM_Build\nwait 1"},
    {"menu_pages_unlocked", "progress 64\nwait 6\ntap TS_StartButton\nwait 1\nwait 1"},
    {"menu_bonus_levels", "progress 64\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Page5\nwait 1"},
    {"menu_survival_open", "progress 64\nwait 6\ntap TS_StartButton\nwait 1\ntap MM_Page0\nwait 1"},
    // Back from a won level 1: the unlock popup is not due, so the shield shows its stars.
    {"menu_level_won",
     "wait 6\ntap TS_StartButton\nwait 1\ntap LevelButton_1\nthrough DigModeButton\nwin\nwait "
     "2\nleave\nuntil "
     "LevelButton_2\nwait 2.2"},
    {"menu_level_won_settled",
     "wait 6\ntap TS_StartButton\nwait 1\ntap LevelButton_1\nthrough DigModeButton\nwin\nwait "
     "2\nleave\nuntil "
     "LevelButton_2\nwait 5"},
    // The effect widgets at work on a board over the blurred menu.
    {"widgets", "wait 2\nwidgets\nwait 1.9"},
    // The build ring on undug ground, the ice tower's first tap showing its card and ghost.
    {"build_ring_towers",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap GroundTile_2_2\nwait 0.5\ntap IceButton\nwait 0.3"},
    // The lightning tower's card, whose name runs longest in several languages.
    {"build_ring_lightning",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap GroundTile_2_2\nwait 0.5\ntap LightningButton\nwait "
     "0.3"},
    // The same ring with a support under consideration.
    {"build_ring_supports",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap GroundTile_3_3\nwait 0.5\ntap RangeButton\nwait 0.3"},
    // A dug tile's ring of traps, the land mine previewed in the bend of the tunnel.
    {"build_ring_traps",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait "
     "0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap GroundTile_2_2\nwait 0.5\ntap LandMineButton\nwait 0.3"},
    // A built tower's ring: its upgrade, information and sale, the sale card up.
    {"build_ring_tower_upgrade",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap GroundTile_3_2\nwait 0.5\ntap IceButton\nwait 0.3\n"
     "tap IceButton\nwait 0.5\ntap GroundTile_3_2\nwait 0.5\ntap BuildMenuInfoButton\nwait 0.3"},
    // The resource bar dropped in, and the first wave's banner in the middle of its sweep.
    // The menu's settings, upgrade and castle windows, opened over the menu.
    {"settings", "wait 2\nscreen settings\nwait 0.6"},
    {"settings_reset", "wait 2\nscreen settings\nwait 0.6\ntap Settings_ResetProgress\nwait 0.6"},
    {"settings_german", "wait 2\nscreen settings\nwait 0.6\ntap Settings_Language_German\nwait 0.3"},
    {"upgrades_ice", "stars 12 3\ntutorials-seen\nowned 0 0 1 2 3\nwait 2\nscreen upgrades\nwait 0.6"},
    {"upgrades_node",
     "stars 12 3\ntutorials-seen\nowned 0 0 1 2 3\nwait 2\nscreen upgrades\nwait 0.6\ntap "
     "SkillButton04\nwait 0.6"},
    {"upgrades_undo_question",
     "stars 12 3\ntutorials-seen\nowned 0 0 1 2 3 4 5\nwait 2\nscreen upgrades\nwait 0.6\ntap SkillButton00\n"
     "wait 0.6\ntap US_UndoSkill\nwait 0.6"},
    {"upgrades_relic",
     "stars 12 9\ntutorials-seen\nowned 4 0 1 3 16\nwait 2\nscreen upgrades\nwait 0.6\ntap "
     "US_RelicButton\nwait 0.6"},
    // Every tree of a player far on, some of it owned, a node's card open on each.
    {"upgrades_full_ice",
     "progress 72\nstars 40 20\ntutorials-seen\nowned 0 0 1 2 3 4 5\nowned 1 0 1 2\nowned 2 0\nowned 4 0 1 3 "
     "16 17\n"
     "wait 2\nscreen upgrades\nwait 0.6\ndrag 300 600 300 250\nwait 0.4\ndrag 300 600 300 250\nwait 0.4\ntap "
     "SkillButton15\nwait 0.8"},
    {"upgrades_full_fire",
     "progress 72\nstars 40 20\ntutorials-seen\nowned 0 0 1 2 3 4 5\nowned 1 0 1 2\nowned 2 0\nowned 4 0 1 3 "
     "16 17\n"
     "wait 2\nscreen upgrades\nwait 0.6\ntap US_FireButton\nwait 0.6\ndrag 300 600 300 250\nwait 0.4\ndrag "
     "300 600 300 250\nwait 0.4\ntap SkillButton12\nwait 0.8"},
    {"upgrades_full_lightning",
     "progress 72\nstars 40 20\ntutorials-seen\nowned 0 0 1 2 3 4 5\nowned 1 0 1 2\nowned 2 0\nowned 4 0 1 3 "
     "16 17\n"
     "wait 2\nscreen upgrades\nwait 0.6\ntap US_LightningButton\nwait 0.6\ndrag 300 600 300 250\nwait "
     "0.4\ndrag 300 600 300 250\nwait 0.4\ntap SkillButton09\nwait 0.8"},
    {"upgrades_full_earth",
     "progress 72\nstars 40 20\ntutorials-seen\nowned 0 0 1 2 3 4 5\nowned 1 0 1 2\nowned 2 0\nowned 4 0 1 3 "
     "16 17\n"
     "wait 2\nscreen upgrades\nwait 0.6\ntap US_EarthButton\nwait 0.6\ndrag 300 600 300 250\nwait 0.4\ndrag "
     "300 600 300 250\nwait 0.4\ntap SkillButton14\nwait 0.8"},
    {"upgrades_full_relic_tree",
     "progress 72\nstars 40 20\ntutorials-seen\nowned 0 0 1 2 3 4 5\nowned 1 0 1 2\nowned 2 0\nowned 4 0 1 3 "
     "16 17\n"
     "wait 2\nscreen upgrades\nwait 0.6\ntap US_RelicButton\nwait 0.6\ndrag 300 600 300 250\nwait 0.4\ndrag "
     "300 600 300 250\nwait 0.4\ntap SkillButton24\nwait 0.8"},
    {"upgrades_tutorial_welcome", "stars 3 0\nwait 2\nscreen upgrades\nwait 0.6"},
    {"upgrades_tutorial_tab", "stars 3 0\nwait 2\nscreen upgrades\nwait 0.6\ntap US_TutorialOK\nwait 0.6"},
    {"upgrades_tutorial_node",
     "stars 3 0\nwait 2\nscreen upgrades\nwait 0.6\ntap US_TutorialOK\nwait 0.6\ntap US_FireButton\nwait "
     "0.4"},
    {"upgrades_tutorial_buy",
     "stars 3 0\nwait 2\nscreen upgrades\nwait 0.6\ntap US_TutorialOK\nwait 0.6\ntap US_FireButton\nwait "
     "0.4\n"
     "tap SkillButton00\nwait 0.6"},
    {"castles", "wait 2\nscreen castles\nwait 1"},
    {"castles_dwarf", "tutorials-seen\nwait 2\nscreen castles\nwait 0.6\ntap Build_Next\nwait 1"},
    {"castles_fortress",
     "tutorials-seen\nwait 2\nscreen castles\nwait 0.6\ntap Build_Next\nwait 0.6\ntap Build_Next\nwait 1"},
    {"castles_palace", "tutorials-seen\nwait 2\nscreen castles\nwait 0.6\ntap Build_Prev\nwait 1"},
    {"battle_hud_level01",
     "won 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.9"},
    // The item bar still locked before the first diamond of the player's life.
    {"battle_items_locked", "won 1\nlevel 1\nuntil DigModeButton\nwait 1.2"},
    // The bar with the first wave on its way: the treasure selected with its line, the fireball
    // too dear for 700 diamonds, the repair held back while the castle is whole.
    {"battle_items_affordable",
     "diamonds 700\nwon 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\n"
     "wait 0.5\ntap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 1.5\ntap Item_Treasure\nwait 0.3"},
    // A freeze just bought: its slot shaded while it cools down, the frost over the battle.
    {"battle_items_cooldown",
     "diamonds 700\nwon 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\n"
     "wait 0.5\ntap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 6\ntap Item_Freeze\nwait 0.2\ntap Item_Freeze\nwait 2"},
    // The first level's boss cavern just broken into, its last wave coming out of the portal: the
    // way there is the level won by taps (the playtest script battle_won).
    {"battle_boss_cavern",
     "unlock\nwon 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\n"
     "wait 0.5\ntap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\n"
     "wait 0.5\ntap GroundTile_4_2\nwait 0.5\ntap IceButton\nwait 0.3\ntap IceButton\nwait 0.5\n"
     "tap GroundTile_2_3\nwait 0.5\ntap FireButton\nwait 0.3\ntap FireButton\nwait 0.5\n"
     "tap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 45\ntap DigModeButton\nwait 0.5\n"
     "tap DigEastButton\nthrough GroundTile_5_2\nwait 0.5\ntap GroundTile_5_2\nwait 0.5\n"
     "tap IceButton\nwait 0.3\ntap IceButton\nwait 0.5\ntap DigModeButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 45\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 45\n"
     "tap GroundTile_4_2\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\n"
     "wait 0.5\ntap GroundTile_2_3\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap GroundTile_8_3\nwait 0.5\ntap IceButton\nwait 0.3\ntap IceButton\nwait 60\n"
     "tap GroundTile_5_2\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\n"
     "wait 0.5\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 2.5\n"},
    // A battle far into the bonus levels: a shaft built up with every element's towers, most in
    // their advanced forms, two supports and the four traps, its first wave opened with a crowd
    // of heavy walkers, splitters, ghosts, shields, elementals and a destroyer on top of it.
    {"battle_late_crowd",
     "progress 64\nown-all\nunlock\ntutorials-seen\nseen-all\nlevel 61\nuntil DigModeButton\n"
     "treasury 9999 9999\ntap DigModeButton\nwait 0.5\nuntil DigSouthButton\ntap DigSouthButton\n"
     "wait 0.6\nuntil DigSouthButton\ntap DigSouthButton\nwait 0.6\nuntil DigSouthButton\n"
     "tap DigSouthButton\nwait 0.6\nuntil DigEastButton\ntap DigEastButton\nwait 0.6\n"
     "tap GroundTile_2_1\nwait 0.5\ntap IceButton\nwait 0.3\ntap IceButton\nwait 0.5\n"
     "tap GroundTile_3_1\nwait 0.5\ntap FireButton\nwait 0.3\ntap FireButton\nwait 0.5\n"
     "tap GroundTile_4_1\nwait 0.5\ntap LightningButton\nwait 0.3\ntap LightningButton\nwait 0.5\n"
     "tap GroundTile_5_2\nwait 0.5\ntap EarthButton\nwait 0.3\ntap EarthButton\nwait 0.5\n"
     "tap GroundTile_2_3\nwait 0.5\ntap LightningButton\nwait 0.3\ntap LightningButton\nwait 0.5\n"
     "tap GroundTile_3_3\nwait 0.5\ntap IceButton\nwait 0.3\ntap IceButton\nwait 0.5\n"
     "tap GroundTile_3_4\nwait 0.5\ntap FireButton\nwait 0.3\ntap FireButton\nwait 0.5\n"
     "tap GroundTile_5_4\nwait 0.5\ntap EarthButton\nwait 0.3\ntap EarthButton\nwait 0.5\n"
     "tap GroundTile_2_4\nwait 0.5\ntap IceButton\nwait 0.3\ntap IceButton\nwait 0.5\n"
     "tap GroundTile_5_1\nwait 0.5\ntap FireButton\nwait 0.3\ntap FireButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_2_1\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_2_1\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_3_1\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_3_1\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_4_1\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_4_1\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_5_2\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_5_2\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_2_3\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_2_3\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_3_3\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_3_3\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_3_4\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_3_4\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_5_4\nwait 0.5\ntap BasicUpgradeButton\nwait 0.3\n"
     "tap BasicUpgradeButton\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_5_4\nwait 0.5\n"
     "tap BasicUpgradeButton\nwait 0.3\ntap BasicUpgradeButton\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_2_1\nwait 0.5\ntap UpgradeTowerButton1\nwait 0.3\n"
     "tap UpgradeTowerButton1\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_3_1\nwait 0.5\n"
     "tap UpgradeTowerButton1\nwait 0.3\ntap UpgradeTowerButton1\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_4_1\nwait 0.5\ntap UpgradeTowerButton2\nwait 0.3\n"
     "tap UpgradeTowerButton2\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_5_2\nwait 0.5\n"
     "tap UpgradeTowerButton2\nwait 0.3\ntap UpgradeTowerButton2\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_2_3\nwait 0.5\ntap UpgradeTowerButton1\nwait 0.3\n"
     "tap UpgradeTowerButton1\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_3_3\nwait 0.5\n"
     "tap UpgradeTowerButton2\nwait 0.3\ntap UpgradeTowerButton2\nwait 0.5\nxp 100000\n"
     "treasury 9999 9999\ntap GroundTile_3_4\nwait 0.5\ntap UpgradeTowerButton2\nwait 0.3\n"
     "tap UpgradeTowerButton2\nwait 0.5\nxp 100000\ntreasury 9999 9999\ntap GroundTile_5_4\nwait 0.5\n"
     "tap UpgradeTowerButton1\nwait 0.3\ntap UpgradeTowerButton1\nwait 0.5\ntreasury 9999 9999\n"
     "tap GroundTile_1_3\nwait 0.5\ntap RangeButton\nwait 0.3\ntap RangeButton\nwait 0.5\n"
     "tap GroundTile_4_4\nwait 0.5\ntap DamageButton\nwait 0.3\ntap DamageButton\nwait 0.5\n"
     "tap GroundTile_2_2\nwait 0.5\ntap FreezeMineButton\nwait 0.3\ntap FreezeMineButton\nwait 0.5\n"
     "tap GroundTile_4_2\nwait 0.5\ntap AcidMineButton\nwait 0.3\ntap AcidMineButton\nwait 0.5\n"
     "tap GroundTile_1_2\nwait 0.5\ntap StickyMineButton\nwait 0.3\ntap StickyMineButton\nwait 0.5\n"
     "tap GroundTile_3_2\nwait 0.5\ntap LandMineButton\nwait 0.3\ntap LandMineButton\nwait 0.5\n"
     "treasury 9999 9999\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\nuntil DigSouthButton\n"
     "tap DigSouthButton\nwait 0.6\nuntil DigSouthButton\ntap DigSouthButton\nwait 0.6\n"
     "crowd Ogre1 6 1.6 LR\ncrowd Armor3 8 1.2 LCR\ncrowd Tough3 8 1.4 LR\ncrowd Split3 6 1.8 C\n"
     "crowd Ghost2 5 2.2 LR\ncrowd Taunt2 2 6 C\ncrowd IE1 4 2.5 LR\ncrowd FE1 4 2.7 LR\n"
     "crowd Destroy2 1 1 C\nwait 6\n"},
    // Every tower form side by side at its real size, one element to a column (ice, fire,
    // lightning, earth from the left) and from the top: the basic tower at levels 1, 2 and 3, then
    // its first and its second advanced form, so that look-alikes show at once.
    {"battle_tower_forms", nullptr, TowerFormsSteps},
    // The pause screen over the first level, on its first tip.
    {"battle_pause", "won 1\nlevel 1\nuntil DigModeButton\nwait 2\ntap GameMenu_PauseButton\nwait 1"},
    // The windows that end a level. The field is cleared at once ("finish"); the level 1 win by
    // taps alone is the playtest script battle_won.
    {"victory_reveal", "won 1\nlevel 1\nuntil DigModeButton\nfinish\nwait 2.9"},
    {"victory", "won 1\nlevel 1\nuntil DigModeButton\nfinish\nwait 6"},
    // A win with diamonds dug up on the way: the badge beside the shield, its caption still on.
    {"victory_diamonds", "won 1\nlevel 1\nuntil DigModeButton\nmined 12\nfinish\nwait 6"},
    // A win that digs up the last piece of the level's relic, its map found before: the relic
    // alone in the slot row.
    {"victory_relic", "progress 20\nlevel 14\nthrough DigModeButton\ndug relic\nfinish\nwait 7"},
    // A later win once survival is open: the tip offers a turn at it, with its button.
    {"victory_survival_offer", "progress 20\ndiamonds 10\nlevel 12\nuntil DigModeButton\nfinish\nwait 6"},
    // A win with its map found and its relic won before: no slot row between the stars and the tip.
    {"victory_no_slots", "progress 20\nlevel 13\nuntil DigModeButton\nfinish\nwait 6"},
    {"defeat",
     "won 1\nlevel 1\nuntil DigModeButton\ntap DigModeButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 0.5\ntap DigEastButton\nwait 0.5\ntap DigSouthButton\nwait 0.5\n"
     "tap DigSouthButton\nwait 52\ntap DigModeButton\nwait 0.5\ntap DigEastButton\nwait 0.5\n"
     "through DigSouthButton\ntap DigSouthButton\nwait 60"},
    {"survival_counting",
     "level -1\nuntil TutorialCloseButton\nwait 2\ntap TutorialCloseButton\nwait 0.5\nfinish 1234\nwait 3.4"},
    {"survival_result",
     "level -1\nuntil TutorialCloseButton\nwait 2\ntap TutorialCloseButton\nwait 0.5\nfinish 1234\nwait 6"},
    // The badge follows the count when diamonds were dug up.
    {"survival_diamonds",
     "level -1\nuntil TutorialCloseButton\nwait 2\ntap TutorialCloseButton\nwait 0.5\nmined 3\nfinish "
     "1234\nwait 7"},
    // The campaign's close after the last level of the fourth chapter: the second closing line,
    // the credits on their way up, the way on at their end, and the victory window after it.
    {"campaign_complete_lines", "level 60\nuntil DigModeButton\nfinish\nwait 14"},
    {"campaign_complete_credits", "level 60\nuntil DigModeButton\nfinish\nwait 34"},
    {"campaign_complete_continue", "level 60\nuntil DigModeButton\nfinish\nwait 60"},
    {"campaign_complete_victory",
     "level 60\nuntil DigModeButton\nfinish\nwait 60\ntap GameCompleteContinue\nwait 6"},
    // The tutorial: the first level's welcome from an empty save, the third level's large dialog
    // on supports, the note and the arrow of the first tower, and the card of a new enemy.
    {"tutorial_dialog", "level 1\nuntil TutorialCloseButton\nwait 1.5"},
    {"tutorial_large_dialog", "won 1\nlevel 2\nwait 1\nwon 2\nlevel 3\nuntil TutorialCloseButton\nwait 1.5"},
    {"tutorial_hint",
     "level 1\nuntil TutorialCloseButton\nwait 1.5\ntap TutorialCloseButton\nwait 0.5\ntap DigModeButton\n"
     "wait 0.4\ntap DigEastButton\nwait 0.6\ntap DigSouthButton\nwait 0.6\ntap DigSouthButton\nwait 0.6\n"
     "tap DigWestButton\nwait 0.6\ntap DigWestButton\nwait 0.6\ntap DigSouthButton\nwait 1.5\n"
     "tap TutorialCloseButton\nwait 1.2\ntap GroundTile_2_2\nwait 0.5\ntap IceButton\nwait 0.5"},
    {"tutorial_new_enemy",
     "won 1\nwon 2\nwon 3\nwon 4\nwon 5\nwon 6\nwon 7\nwon 8\nlevel 8\nuntil DigModeButton\n"
     "tap DigModeButton\nwait 0.8\ntap DigSouthButton\nthrough DigSouthButton\nwait 0.8\ntap DigSouthButton\n"
     "through DigSouthButton\nwait 0.8\ntap DigSouthButton\nthrough DigModeButton\ntap DigModeButton\n"
     "wait 0.8\ntap DigSouthButton\nuntil TutorialCloseButton\nwait 0.5"},
};

constexpr int SmallestText = 150;  // tenths of a design unit: 15 units high

/// Whether some of the label shows through every clip above it (a scrolled list's window), and
/// whether it shows whole.
void ClipOf(engine::TextLabel& label, bool& seen, bool& whole) {
    seen = whole = true;
    glm::vec2 lo, hi;
    label.Bounds(lo, hi);
    const auto& t = label.Object().WorldTransform();
    for (auto* above = label.Object().Parent(); above; above = above->Parent()) {
        auto* clip = above->GetComponent<engine::ClipRegion>();
        if (!clip) continue;
        const auto inverse = above->WorldTransform().Inverse();
        glm::vec2 a = inverse.Apply(t.Apply(lo)), b = inverse.Apply(t.Apply(hi));
        glm::vec2 min = glm::min(a, b), max = glm::max(a, b);
        if (max.x <= clip->Min.x || min.x >= clip->Max.x || max.y <= clip->Min.y || min.y >= clip->Max.y)
            seen = false;
        if (min.x < clip->Min.x || max.x > clip->Max.x || min.y < clip->Min.y || max.y > clip->Max.y)
            whole = false;
    }
}

/// Spots English left on screen in another language: a label written from code that never went
/// through the catalogue, or one that missed a change of language. It knows every English text
/// (as written and in capitals) with its term, and every text of the current language.
class EnglishLeftOver {
  public:
    EnglishLeftOver() {
        const std::string& language = engine::Localization::Language();
        if (language == "en-us") return;
        std::vector<std::pair<std::string, std::string>> english;
        if (!engine::Localization::ReadCatalogue(engine::Content() + "/locale/en-us.mo", english)) return;
        for (auto& [term, text] : english) {
            termOf.emplace(text, term);
            termOf.emplace(engine::Localization::Upper(text, "en-us"), term);
        }
        for (const std::string& term : engine::Localization::Terms()) {
            const std::string text = engine::Localization::Text(term);
            current.insert(text);
            current.insert(engine::Localization::Upper(text));
        }
    }

    /// The term whose English text the label shows though its language has its own, or empty.
    std::string TermOf(const std::string& text) const {
        if (current.contains(text)) return {};
        auto it = termOf.find(text);
        return it == termOf.end() ? std::string() : it->second;
    }

  private:
    std::unordered_map<std::string, std::string> termOf;
    std::unordered_set<std::string> current;
};

}  // namespace

std::vector<std::string> CheckLabels() {
    std::vector<std::string> faults;
    const EnglishLeftOver english;
    for (engine::Drawable* d : engine::Drawable::AllEnabled()) {
        auto* label = dynamic_cast<engine::TextLabel*>(d);
        if (!label || label->Text().empty()) continue;
        engine::Camera* camera = engine::Camera::ForLayer(label->Object().Layer());
        if (!camera) continue;
        // Text scrolled out of its window is not on show; text half out of it is cut on purpose.
        bool seen, whole;
        ClipOf(*label, seen, whole);
        if (!seen) continue;
        const auto& fit = label->LastFit();
        std::string who = label->Object().Name() + " (\"" + label->Text().substr(0, 40) + "\")";
        if (fit.overflows) faults.push_back(who + " does not fit its box");
        if (fit.fontSize < SmallestText && fit.fontSize < label->FontSize)
            faults.push_back(who + " shrinks below the smallest size");
        if (fit.missingGlyph) faults.push_back(who + " has characters the fonts lack");
        if (std::string term = english.TermOf(label->Text()); !term.empty())
            faults.push_back(who + " is the English of " + term);
        if (!whole) continue;
        glm::vec2 lo, hi;
        label->Bounds(lo, hi);
        const auto& t = label->Object().WorldTransform();
        for (glm::vec2 corner : {lo, hi, glm::vec2{lo.x, hi.y}, glm::vec2{hi.x, lo.y}}) {
            glm::vec2 p = camera->WorldToScreen(t.Apply(corner));
            if (p.x < -0.5f || p.y < -0.5f || p.x > engine::Screen::Width() + 0.5f ||
                p.y > engine::Screen::Height() + 0.5f) {
                faults.push_back(who + " leaves the screen");
                break;
            }
        }
    }
    return faults;
}

int RunGallery(const Options& options, const std::string& folder, const std::string& only) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int pictures = 0, faults = 0;
    for (const Picture& picture : Pictures) {
        if (!only.empty() && std::string_view(picture.name).find(only) == std::string_view::npos) continue;
        Harness game;
        std::string error;
        if (!game.Start(options, error)) {
            std::fprintf(stderr, "gallery: %s\n", error.c_str());
            return -1;
        }
        std::istringstream steps(picture.makeSteps ? picture.makeSteps() : std::string(picture.steps));
        if (!RunScript(game, steps, picture.name)) {
            std::printf("fault %s: could not be reached\n", picture.name);
            ++faults;
            continue;
        }
        std::string path = folder + "/" + picture.name + ".png";
        if (!game.Shot(path, error)) {
            std::printf("fault %s: %s\n", picture.name, error.c_str());
            ++faults;
            continue;
        }
        ++pictures;
        for (auto& fault : CheckLabels()) {
            std::printf("fault %s: %s\n", picture.name, fault.c_str());
            ++faults;
        }
    }
    if (engine::MissingContentCount() > 0) {
        std::printf("fault: %d missing sprites, clips, sounds or terms (see the log)\n",
                    engine::MissingContentCount());
        faults += engine::MissingContentCount();
    }
    std::printf("%d pictures, %d faults\n", pictures, faults);
    return faults;
}

}  // namespace playtest
