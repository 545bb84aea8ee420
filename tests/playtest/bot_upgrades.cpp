#include "playtest/bot_upgrades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/player_save.h"
#include "core/utils_castle.h"
#include "core/utils_state.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "menus/menu/level_button.h"
#include "menus/upgrades/skill_button.h"
#include "menus/upgrades/upgrade_screen.h"
#include "playtest/harness.h"

namespace playtest::bot {

namespace {

constexpr int Second = 30;

int creditsRolled = 0;

bool CreditsOver(Harness& game) {
    const engine::SceneObject* button = game.World().Find("GameCompleteContinue");
    const engine::SceneObject* caption = button ? button->Find("Caption") : nullptr;
    const auto* label = caption ? caption->GetComponent<engine::TextLabel>() : nullptr;
    return label && label->Term() == "Label/Continue";
}

bool Visible(Harness& game, const std::string& name) {
    glm::vec2 at;
    std::string why;
    return game.Locate(name, at, why);
}

// A tree is taller than its page: the nodes further down come into view as the page is dragged,
// as a player scrolls. Drags the page towards the node until it can be tapped.
bool ScrollTo(Harness& game, const std::string& name) {
    const float width = static_cast<float>(game.GetOptions().width);
    const float middle = static_cast<float>(game.GetOptions().height) * 0.55f;
    for (int attempt = 0; attempt < 6; ++attempt) {
        glm::vec2 at{0, 0};
        std::string why;
        if (game.Locate(name, at, why)) return true;
        if (why.find("off the screen") == std::string::npos && why.find("covered by") == std::string::npos)
            return false;
        const float shift = std::clamp(middle - at.y, -250.0f, 250.0f);
        if (std::abs(shift) < 1) return false;
        game.Drag({width / 2, middle}, {width / 2, middle + shift});
        game.Step(Second / 2);
    }
    return false;
}

// What each node of an element tree is worth to the bot, before its price: hitting harder comes
// first, then cheaper towers and reach; experience only matters as the way to what follows.
// clang-format off
constexpr std::array<double, 16> NodeWorth{{
    // XP1  XP2  Range1 Cost1 Dmg1 StartXP Adv1 Adv2 Cost2 Range2 Spec1 Stack Dmg2 Spec2 14   15
       3.0, 2.0, 4.0,   5.0,  7.0, 3.0,    5.0, 5.0, 5.0,  4.0,   6.0,  4.0,  8.0, 7.0,  4.0, 7.0,
}};
// clang-format on

// How much a star already spent in a tree adds to the worth of its next node: towers of one
// element get strong together, where stars spread thin across four trees barely show.
constexpr double Focus = 0.15;

// The most node buttons a page holds: the relic tree's 25 (an element tree has 16).
constexpr int PageButtons = 25;

struct Choice {
    std::string tab, node;
    double score = -1;
};

// The best node of the open page that can be bought now.
Choice BestOnPage(Harness& game, const std::string& tab) {
    const auto& save = *Mox::Common::Utils::playerSave;
    Choice best;
    for (int index = 0; index < PageButtons; ++index) {
        const std::string name = "SkillButton" + std::string(index < 10 ? "0" : "") + std::to_string(index);
        engine::SceneObject* object = game.World().Find(name);
        auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
        if (!node || node->Purchased() || !node->AvailableToPurchase() || !node->Affordable()) continue;
        if (!ScrollTo(game, name)) continue;
        double score = 0;
        if (node->isSkull) {
            // Relics buy nothing else: any relic node is worth taking before a star is spent.
            score = 100.0 - index;
        } else {
            const int skill = node->SkillIndex();
            const double worth = skill >= 0 && skill < 16 ? NodeWorth[static_cast<std::size_t>(skill)] : 1.0;
            const int tree = node->towerUpgradeIndex;
            const int spent = tree >= 0 && tree < static_cast<int>(save.TowerUpgrades.size())
                                  ? save.TowerUpgrades[static_cast<std::size_t>(tree)].GetTotalPointsSpent()
                                  : 0;
            score = worth / std::max(node->SkillDefinition ? node->SkillDefinition->SkillCost : 1, 1) +
                    Focus * spent;
        }
        if (score > best.score) best = {tab, name, score};
    }
    return best;
}

// The first visit's lesson walls off all but the node it leads to: buy whatever the open page
// lets through, as its arrows ask.
bool BuyGuided(Harness& game) {
    for (int index = 0; index < PageButtons; ++index) {
        const std::string name = "SkillButton" + std::string(index < 10 ? "0" : "") + std::to_string(index);
        engine::SceneObject* object = game.World().Find(name);
        auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
        if (!node || node->Purchased() || !node->AvailableToPurchase() || !node->Affordable()) continue;
        std::string why;
        if (!game.Tap(name, why)) continue;
        game.Step(Second / 2);
        if (!game.Tap("US_PurchaseSkill", why) && !game.Tap("US_IncrementSkill", why)) continue;
        game.Step(Second / 2);
        if (node->Purchased()) return true;
    }
    return false;
}

bool Buy(Harness& game, const Choice& choice) {
    std::string why;
    while (game.Tap("US_TutorialOK", why))
        game.Step(Second / 2);
    if (!game.Tap(choice.tab, why)) return false;
    game.Step(Second / 2);
    engine::SceneObject* object = game.World().Find(choice.node);
    auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
    if (!node || !ScrollTo(game, choice.node) || !game.Tap(choice.node, why)) return false;
    game.Step(Second / 2);
    if (!game.Tap("US_PurchaseSkill", why) && !game.Tap("US_IncrementSkill", why)) return false;
    game.Step(Second / 2);
    return node->Purchased();
}

// Stars go first along one road: the nodes that lead to an element's first advanced tower, fire
// before ice, since those towers hit several times as hard as a basic one at its best, for a
// hundred gold. Spread over four trees, the same stars bought small bonuses and no new tower.
struct Wish {
    int tree;  // 0 Ice, 1 Fire, 2 Lightning, 3 Earth
    int node;
};
// clang-format off
constexpr Wish Road[] = {
    {1, 0}, {1, 2}, {1, 4}, {1, 5}, {1, 6},  // fire's experience, reach, damage, head start, rapid tower
    {0, 0}, {0, 2}, {0, 4}, {0, 5}, {0, 6},  // the same for ice, up to the frost bolt
    {1, 7}, {0, 7}, {1, 1}, {1, 3}, {1, 8},  // the second kinds, then fire's experience and prices
};
// clang-format on
constexpr const char* TreeTabs[] = {"US_IceButton", "US_FireButton", "US_LightningButton", "US_EarthButton"};

// The next node of the road that is not owned yet; none once the road is walked.
const Wish* NextOnRoad() {
    const auto& save = *Mox::Common::Utils::playerSave;
    for (const Wish& wish : Road)
        if (!save.TowerUpgrades[static_cast<std::size_t>(wish.tree)].GetByIndex(wish.node)) return &wish;
    return nullptr;
}

// The button of a node on the open page.
std::string ButtonOf(Harness& game, const Wish& wish) {
    for (int index = 0; index < 20; ++index) {
        const std::string name = "SkillButton" + std::string(index < 10 ? "0" : "") + std::to_string(index);
        engine::SceneObject* object = game.World().Find(name);
        auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
        if (node && node->towerUpgradeIndex == wish.tree && node->SkillIndex() == wish.node) return name;
    }
    return {};
}

// Relics go first to the starting gold (the first node, then the second gold node through the two
// trap nodes that lead to it, the cheaper way there), then to what digging yields, then to the
// supports; the rest in the tree's order.
// clang-format off
constexpr int RelicRoad[] = {
    0, 1, 2, 5, 6, 8, 3, 4, 9, 10, 18, 7, 11, 13, 12, 14, 15, 23, 22, 24, 16, 17, 19, 20, 21,
};
// clang-format on
constexpr int RelicNodes = 25;

// Buys relic nodes along their road while the relics reach its next one; returns how many.
int BuyRelicNodes(Harness& game) {
    const auto& save = *Mox::Common::Utils::playerSave;
    int bought = 0;
    for (const int wanted : RelicRoad) {
        if (save.GetRelicUpgradeByIndex(wanted)) continue;
        const auto definition = Mox::Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(wanted);
        if (!definition || save.AvailableRelics < definition->SkillCost) break;
        std::string why;
        while (game.Tap("US_TutorialOK", why))
            game.Step(Second / 2);
        if (!game.Tap("US_RelicButton", why)) break;
        game.Step(Second / 2);
        while (game.Tap("US_TutorialOK", why))
            game.Step(Second / 2);
        Choice choice{"US_RelicButton", {}, 1};
        for (int index = 0; index < RelicNodes && choice.node.empty(); ++index) {
            const std::string name =
                "SkillButton" + std::string(index < 10 ? "0" : "") + std::to_string(index);
            engine::SceneObject* object = game.World().Find(name);
            auto* node = object ? object->GetComponent<Mox::SkillButton>() : nullptr;
            if (node && node->isSkull && node->SkillIndex() == wanted) choice.node = name;
        }
        if (choice.node.empty() || !Buy(game, choice)) break;
        ++bought;
    }
    return bought;
}

}  // namespace

int CreditsRolled() {
    return creditsRolled;
}

bool ReturnToMenu(Harness& game) {
    // The title lies over the level pages in the same scene: its start button leads on. The
    // upgrade screen, a notice of something new or the request for a rating may stand over them.
    // The campaign's end plays its credits before the victory window, and their button shows once
    // they have rolled by.
    for (int frame = 0; frame < 100 * Second; ++frame) {
        std::string why;
        bool tapped = false;
        for (const char* name : {"VS_MainMenu", "DS_MainMenu", "TS_StartButton", "US_TutorialOK", "US_Close",
                                 "Unlock_OK", "RateMe_Later", "GameCompleteContinue"})
            if (!tapped) {
                // The credits' button shows early as a skip when the screen is tapped; the bot
                // never does, and counts the credits only when the button says they are over.
                const bool credits = std::string_view(name) == "GameCompleteContinue" && CreditsOver(game);
                tapped = game.Tap(name, why);
                if (tapped && credits) ++creditsRolled;
            }
        if (tapped) {
            game.Step(Second);
            continue;
        }
        if (frame % 10 == 0 && game.World().Find("Menu") && !game.World().Find("Game") &&
            Visible(game, "MM_Page1")) {
            game.Step(Second);
            return true;
        }
        game.Step(1);
    }
    std::fprintf(stderr, "bot: the level pages cannot be reached\n");
    return false;
}

bool PickCastle(Harness& game, int castle) {
    namespace Utils = Mox::Common::Utils;
    if (Utils::GetSelectedCastle() == castle) return true;
    std::string why;
    if (!game.Tap("MM_Build", why)) {
        std::fprintf(stderr, "bot: no way to the castles: %s\n", why.c_str());
        return false;
    }
    game.Step(Second);
    // The first visit greets the player over the picker. Each page's button takes the castle
    // shown, so the pages are turned until the one in use is the one wanted.
    for (int page = 0; page < 8 && Utils::GetSelectedCastle() != castle; ++page) {
        if (game.Tap("Unlock_OK", why)) game.Step(Second);
        if (game.Tap("Build_Select", why)) game.Step(Second);
        if (Utils::GetSelectedCastle() == castle) break;
        if (!game.Tap("Build_Next", why)) {
            std::fprintf(stderr, "bot: the castles cannot be turned: %s\n", why.c_str());
            break;
        }
        game.Step(Second);
    }
    for (int attempt = 0; attempt < 4 && Visible(game, "Build_Close"); ++attempt) {
        game.Tap("Build_Close", why);
        game.Step(Second);
    }
    return Utils::GetSelectedCastle() == castle;
}

bool OpenLevel(Harness& game, int level, std::uint64_t seed) {
    const std::string name = "LevelButton_" + std::to_string(level);
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The pages not on show are put away: turn to the level's page by the page bar.
        engine::SceneObject* object = game.World().Find(name);
        if (!object) {
            const std::string page = "MM_Page" + std::to_string(level > 60 ? 5 : (level - 1) / 15 + 1);
            std::string why;
            if (!game.Tap(page, why)) {
                std::fprintf(stderr, "bot: no way to the page of level %d: %s\n", level, why.c_str());
                return false;
            }
            game.Step(Second);
            continue;
        }
        // A level just opened by the one before it opens on its button while the menu shows it.
        const auto* button = object->GetComponent<Mox::LevelButton>();
        for (int frame = 0; frame < 10 * Second && button && !button->LevelData.Unlocked; ++frame)
            game.Step(1);
        if (!button || !button->LevelData.Unlocked) {
            std::fprintf(stderr, "bot: %s is not open\n", name.c_str());
            return false;
        }
        glm::vec2 at;
        std::string why;
        if (!game.Locate(name, at, why)) {
            // A notice over the menu (a new chapter, a first upgrade) waits for its button.
            game.Step(Second);
            continue;
        }
        engine::Random::SeedAll(seed);
        game.TapAt(at);
        for (int frame = 0; frame < 30 * Second; ++frame) {
            if (game.World().Find("Game") && !game.World().Find("Menu")) return true;
            game.Step(1);
        }
        return false;
    }
    std::fprintf(stderr, "bot: %s cannot be tapped\n", name.c_str());
    return false;
}

int BuyUpgrades(Harness& game) {
    const auto& save = *Mox::Common::Utils::playerSave;
    if (save.AvailableStars <= 0 && save.AvailableRelics <= 0) return 0;
    std::string why;
    if (!game.Tap("MM_Upgrades", why)) return 0;
    game.Step(Second);
    static constexpr const char* Tabs[] = {"US_IceButton", "US_FireButton", "US_LightningButton",
                                           "US_EarthButton", "US_RelicButton"};
    int bought = BuyRelicNodes(game);
    for (;;) {
        // Along the road first; stars short of its next node wait for the next level.
        if (const Wish* wish = NextOnRoad()) {
            const auto& tree = save.TowerUpgrades[static_cast<std::size_t>(wish->tree)];
            const auto definition = tree.GetSkillDefinition(wish->node);
            if (!definition || save.AvailableStars < definition->SkillCost) break;
            std::string why;
            while (game.Tap("US_TutorialOK", why))
                game.Step(Second / 2);
            Choice next{TreeTabs[wish->tree], {}, 1};
            if (game.Tap(next.tab, why)) {
                game.Step(Second / 2);
                next.node = ButtonOf(game, *wish);
            }
            if (next.node.empty() || (!Buy(game, next) && !BuyGuided(game))) break;
            ++bought;
            continue;
        }
        // Look through every tree, then buy the one node worth most.
        Choice best;
        for (const char* tab : Tabs) {
            // The first visit walks the player through one purchase; its messages wait for a tap.
            std::string why;
            while (game.Tap("US_TutorialOK", why))
                game.Step(Second / 2);
            if (!game.Tap(tab, why)) continue;
            game.Step(Second / 2);
            if (Choice here = BestOnPage(game, tab); here.score > best.score) best = here;
        }
        if (best.score < 0 || (!Buy(game, best) && !BuyGuided(game))) break;
        ++bought;
    }
    // The screen's own messages come first; then its close button, or the back key.
    for (int attempt = 0; attempt < 10 && Visible(game, "US_Close") + Visible(game, "US_TutorialOK") > 0;
         ++attempt) {
        std::string why;
        if (!game.Tap("US_TutorialOK", why) && !game.Tap("US_Close", why)) game.Back();
        game.Step(Second);
    }
    return bought;
}

}  // namespace playtest::bot
