#include "playtest/bot_campaign.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "core/player_data.h"
#include "core/player_save.h"
#include "core/tower_upgrades.h"
#include "core/utils_castle.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "playtest/bot_player.h"
#include "playtest/bot_upgrades.h"

namespace playtest {

namespace {

namespace Utils = Mox::Common::Utils;

constexpr int TreeNodes = Mox::Common::TowerUpgrades::NodeCount;

// The nodes the relic tree defines (more than an element's tree has).
int RelicNodeCount() {
    int count = 0;
    while (Mox::Common::PlayerSave::GetRelicUpgradeDefinitionByIndex(count).has_value())
        ++count;
    return count;
}

// The relic run and the careless one may open any level.
void OpenEveryLevel() {
    for (auto& record : Utils::playerSave->LevelData)
        record.Unlocked = true;
}

const char* RunName(const CampaignOptions& campaign) {
    return campaign.relics ? "relics" : campaign.careless ? "careless" : "empty";
}

// The plans file: "RUN LEVEL PLAN" a line, '#' for remarks. Lines of other runs pass through.
using Plans = std::map<std::pair<std::string, int>, int>;

Plans ReadPlans(const std::string& path) {
    Plans plans;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string run;
        int level = 0, plan = 0;
        if (fields >> run >> level >> plan) plans[{run, level}] = plan;
    }
    return plans;
}

void WritePlans(const std::string& path, const Plans& plans) {
    std::ofstream out(path);
    out << "# The plan that won each level, by run (empty save, relics): the campaign bot tries it\n"
           "# first, so that a run needs no search. Written by `playtest campaign --keep FILE`.\n"
           "# run level plan; \"best level stars\": the stars the empty save's plans won there;\n"
           "# \"bare level 1\": the relic run wins the level only with relic pieces left in the ground\n";
    for (const auto& [key, plan] : plans)
        out << key.first << ' ' << key.second << ' ' << plan << '\n';
}

// Whether a play ended with every relic piece of its level dug.
bool EveryPiece(const bot::Outcome& outcome) {
    return outcome.relicsDug >= outcome.relicCount;
}

// Every try of a level draws its chances from its own seed, so that a plan that won once wins
// again, whatever was played before it.
std::uint64_t TrySeed(const Options& options, int level, int plan) {
    return options.seed * 1000003ULL + static_cast<std::uint64_t>(level) * 1009ULL +
           static_cast<std::uint64_t>(plan);
}

// With every upgrade owned, the plans come in families of PlanFamily, each playing the same
// plans with another castle picked in the menu: the first with the castle a new player has, the
// next with the one of eight towers that blasts and stuns the crowd at its door after every
// enemy that gets in, which holds a pack that would take the rest of the castle with it, and with
// damage traps laid before the thickest crowds; the third as the second, leaning on charging
// towers (the final boss of level 60 falls to them); the fourth as the second, keeping its crystal
// for those traps while strong enemies are still to come (on the levels the others lose, it fells
// the most enemies); the fifth as the fourth, leaving the relic pieces in the ground and laying a
// crowd trap only under a thicker crowd (the last level's one long wave falls to it); the sixth as
// the second, holding the heavy walkers on sticky ground, with the castle of seven towers behind
// two portcullises, where each of the first two enemies through breaks a gate and freezes the
// field, and the fallen main gate leaves a slowing fog (the last level's wave, quickened and
// toughened by both its pieces, ends with a few walkers near death at the gates).
constexpr int PlanFamily = 24;
constexpr std::array<int, 6> FamilyCastles{0, 1, 1, 1, 1, 3};

// How a plan is played. With every upgrade owned, a plan's family is its number over PlanFamily.
// From an empty save the first PlanFamily plans (and the folded ones from 144 up) are that run's
// own, and those between take the relic run's families, with the castles of those families but
// none of what those lean on because of the upgrades owned.
// From an empty save, the plans from FireFamily on play as the sixth family (the castle of seven
// towers, the heavy walkers held on sticky ground) with fire towers first, each taking the rapid
// form, and the power orbs dug for the towers' experience: the first bonus level's files of heavy
// walkers fall to them.
constexpr int FireFamily = PlanFamily * 8;

// From an empty save, the plans from OwnerPlans on are the relic run's plans, each played as that
// run plays it, on its own dice: by the last level the player owns about every upgrade there is,
// and plays as one who owns them all (see OwnsNearlyEveryUpgrade), except that the crystal it
// keeps for traps is counted at the traps' full price while the level's first trap is free (see
// Approach). Counted at nothing, the reserve let the crystal go into supports before the first
// crowd came: on the last level, from the save after level 71 with the free first trap bought,
// the owner's plans of the family that keeps crystal for the crowds won 1 play of 96 so and 48
// counted at the full price. They stand behind the dark bastion, the castle whose gate, when the
// first enemies through break it, sends a missile down the tunnel: there the first heavy walker
// in costs a gate and not half the towers (with the eight plans below, over fresh dice, it won
// 53, 59 and 78 plays of 96 from the save after level 71, with the free first trap bought and
// with the level's map found too, where the castle of eight towers won 44, 47 and 69).
constexpr int OwnerPlans = 1000;
constexpr int OwnerCastle = 2;

// The plan whose dice a try draws: an owner's plan draws those of the relic run's plan it plays.
int DicePlan(int plan, bool everyUpgrade) {
    return !everyUpgrade && plan >= OwnerPlans ? plan - OwnerPlans : plan;
}

bot::Approach PlanApproach(int plan, bool everyUpgrade) {
    if (!everyUpgrade && plan >= OwnerPlans) {
        bot::Approach approach = PlanApproach(plan - OwnerPlans, true);
        approach.everyUpgrade = true;
        approach.regularTrapPrice = true;
        approach.castle = OwnerCastle;
        return approach;
    }
    if (!everyUpgrade && plan >= FireFamily && plan < FireFamily + PlanFamily) {
        bot::Approach approach = PlanApproach(5 * PlanFamily + plan % PlanFamily, false);
        approach.fireFirst = approach.orbsForExperience = true;
        return approach;
    }
    bot::Approach approach;
    approach.variant = plan;
    const bool family = everyUpgrade || (plan >= PlanFamily && plan < PlanFamily * 6);
    if (family) {
        const auto number = static_cast<std::size_t>(plan / PlanFamily) % FamilyCastles.size();
        approach.variant = plan % PlanFamily;
        approach.castle = FamilyCastles[number];
        approach.crowdTraps = number > 0;
        approach.leanOnCharging = number == 2;
        approach.trapsForTheStrong = number == 3 || number == 4;
        approach.leaveRelics = approach.biggerCrowds = number == 4;
        approach.holdTheHeavy = number == 5;
    }
    return approach;
}

// The order of the plans a hunt for a level's map or relic plays: the one that won the hunt
// before, then the one that wins the level with every piece when every upgrade is owned, then the
// first plans of each family in turn. The family that leaves the pieces in the ground is of no
// use to a hunt for them. Without the first family, the order in which a level that held out
// against the run's own plans is played with the other castles (the fire family first).
std::vector<int> FamilyOrder(const Plans& known, const std::string& run, int level, int allowed,
                             bool firstFamily = true) {
    std::vector<int> order;
    const auto add = [&](int plan) {
        if ((firstFamily || plan >= PlanFamily) && static_cast<int>(order.size()) < allowed &&
            std::find(order.begin(), order.end(), plan) == order.end())
            order.push_back(plan);
    };
    if (const auto plan = known.find({run, level}); plan != known.end()) add(plan->second);
    if (const auto plan = known.find({"relics", level});
        plan != known.end() && plan->second < PlanFamily * 6 && (plan->second / PlanFamily) != 4)
        add(plan->second);
    // Behind the other castles, the fire family comes first: the walls it breaks held out against
    // all the others. Its plans that leave a cell of every row for towers and ask for room for ten
    // come first: on the first bonus level they won nearly every play, the others hardly one.
    if (!firstFamily) {
        for (const int variant : {3, 4, 5, 9, 10, 11})
            add(FireFamily + variant);
        for (int variant = 0; variant < PlanFamily; ++variant)
            add(FireFamily + variant);
    }
    for (int variant = 0; static_cast<int>(order.size()) < allowed && variant < PlanFamily; ++variant)
        for (const int family : {0, 1, 2, 3, 5})
            add(family * PlanFamily + variant);
    return order;
}

// The order in which a player who owns about every upgrade tries the relic run's plans on a level
// that held out against everything else, round after round of dice: the family that keeps crystal
// for the strong and the crowds alone. Behind the castle of eight towers, on the last level, from
// the save after level 71, the other families' plans won 2 plays of 360 where its variants 0 to 11
// won 42 of 144 (with the level's map found, which opens its old tunnels, 19 of 360 against 86 of
// 144); its variants that ask the tunnel for room for twenty-four towers won 3 of 72. The variants
// go in the order of their wins there.
constexpr std::array<int, 8> OwnerVariants{6, 0, 4, 2, 10, 8, 11, 5};
constexpr int OwnerFamily = 4;
constexpr int OwnerRounds = 14;

std::vector<int> OwnerOrder(const Plans& known, const std::string& run, int level, int allowed) {
    std::vector<int> order;
    if (const auto plan = known.find({run, level}); plan != known.end() && plan->second >= OwnerPlans)
        order.push_back(plan->second);
    for (int round = 0; static_cast<int>(order.size()) < allowed && round < OwnerRounds; ++round)
        for (const int variant : OwnerVariants) {
            const int plan = OwnerPlans + round * PlanFamily * 6 + OwnerFamily * PlanFamily + variant;
            if (static_cast<int>(order.size()) < allowed &&
                std::find(order.begin(), order.end(), plan) == order.end())
                order.push_back(plan);
        }
    return order;
}

// In the relic run's bonus chapter, the plans after the recorded one alternate between the first
// family and the fourth (the castle of eight towers, crystal kept for traps under the crowds of
// strong enemies), which win different levels: over plans 0 to 23 of each on two sets of dice
// the first won levels 61, 62 and 68 where the fourth hardly did, and the fourth won 63 (41 plays
// of 48 against 5) and 65 (37 against 10). The variants go in the order of their wins there, over
// both families and every bonus level.
constexpr std::array<int, 24> BonusVariants{2,  3,  8,  11, 0, 5, 9,  6,  12, 21, 15, 18,
                                            20, 23, 17, 14, 1, 7, 16, 10, 19, 4,  22, 13};
constexpr int BonusCrowdFamily = 3;

int BonusPlan(int n) {
    const int variant = BonusVariants[static_cast<std::size_t>(n / 2 % PlanFamily)];
    return n % 2 == 0 ? variant : BonusCrowdFamily * PlanFamily + variant;
}

// What a tuning run gives the save it was kept with, before it plays (a comma between two):
//   relic:N    relic node N          relics    every relic node
//   tree:T     every node of tree T (0 ice, 1 fire, 2 lightning, 3 earth)
//   tree:T:N   node N of tree T      trees     every node of the four trees
//   drop:T:N   node N of tree T taken away (to weigh stars spent elsewhere)
//   unrelic:N  relic node N taken away
//   maps       every level's map found (its relic pieces lie in the ground)
//   seen       every notice and enemy seen, as in the relic run
//   unlock     every tower, support and trap open
// and what it changes in the bot's play:
//   pieces     every relic piece is dug
//   ways       the plans are played as the relic run plays them, every upgrade owned
//   family:F   every plan is played as its variant of family F, on the plan's own dice
//   castle:C   and with castle C (0 to 3)
//   orbs       orbs dug for the towers' experience (see Approach)
//   fire       fire towers first, taking the rapid form
//   heavy      heavy walkers held on sticky ground
bool ApplyGifts(Harness& game, const std::string& list, CampaignOptions& gifts) {
    auto& save = *Utils::playerSave;
    std::istringstream in(list);
    std::string gift;
    while (std::getline(in, gift, ',')) {
        int a = -1, b = -1;
        if (gift.empty()) continue;
        const auto relicNode = [&] { return a >= 0 && a < RelicNodeCount(); };
        const auto treeNode = [&] { return a >= 0 && a < 4 && b >= 0 && b < TreeNodes; };
        if (std::sscanf(gift.c_str(), "relic:%d", &a) == 1 && relicNode()) {
            save.SetRelicUpgradeByIndex(a, true);
        } else if (std::sscanf(gift.c_str(), "unrelic:%d", &a) == 1 && relicNode()) {
            save.SetRelicUpgradeByIndex(a, false);
        } else if (gift == "relics") {
            OwnEveryRelicNode(save);
        } else if (std::sscanf(gift.c_str(), "tree:%d:%d", &a, &b) == 2 && treeNode()) {
            save.TowerUpgrades[static_cast<std::size_t>(a)].SetByIndex(b, true);
        } else if (std::sscanf(gift.c_str(), "drop:%d:%d", &a, &b) == 2 && treeNode()) {
            save.TowerUpgrades[static_cast<std::size_t>(a)].SetByIndex(b, false);
        } else if (std::sscanf(gift.c_str(), "tree:%d", &a) == 1 && a >= 0 && a < 4) {
            for (int node = 0; node < TreeNodes; ++node)
                save.TowerUpgrades[static_cast<std::size_t>(a)].SetByIndex(node, true);
        } else if (gift == "trees") {
            OwnEveryTreeNode(save);
        } else if (gift == "maps") {
            for (auto& record : save.LevelData)
                record.MapFound = true;
        } else if (gift == "seen") {
            SeeEverything(save);
        } else if (gift == "unlock") {
            game.UnlockEverything();
        } else if (gift == "pieces") {
            gifts.giftPieces = true;
        } else if (std::sscanf(gift.c_str(), "family:%d", &a) == 1 && a >= 0 && a < 6) {
            gifts.giftFamily = a;
        } else if (std::sscanf(gift.c_str(), "castle:%d", &a) == 1 && a >= 0 && a < 4) {
            gifts.giftCastle = a;
        } else if (gift == "ways") {
            gifts.giftWays = true;
        } else if (gift == "orbs") {
            gifts.giftOrbs = true;
        } else if (gift == "fire") {
            gifts.giftFire = true;
        } else if (gift == "heavy") {
            gifts.giftHeavy = true;
        } else {
            std::fprintf(stderr, "playtest: unknown gift %s\n", gift.c_str());
            return false;
        }
    }
    return true;
}

// The tries at one level, and the best of them.
struct Tries {
    bot::Outcome outcome;
    int count = 0;
    int winner = -1;  // the plan that won, or -1
};

// The marks of the plans file: "back LEVEL 1", a level from an empty save won only after going
// back; "bare LEVEL 1", a level of the relic run won only with relic pieces left in the ground.
bool Marked(const Plans& plans, const char* mark, int level) {
    return plans.count({mark, level}) > 0;
}

// What a level is played for: a win (with three stars from an empty save), or a win with the
// level's relic, or with its map, or a win with the three stars a level won before withheld.
enum class Seek { Win, Relic, Map, Stars };

// Whether the level's saved record holds what was sought.
bool Found(int level, Seek seek) {
    const auto& record = Utils::playerSave->LevelData[static_cast<std::size_t>(level)];
    switch (seek) {
        case Seek::Relic:
            return record.Relic;
        case Seek::Map:
            return record.MapFound;
        case Seek::Stars:
            return record.Stars >= 3;
        default:
            return record.Stars > 0;
    }
}

// Plays the level until a try brings what is sought, at most `allowed` times.
Tries PlayTries(Harness& game, const Options& options, const CampaignOptions& campaign,
                const std::string& run, int level, const Plans& known, int allowed, Seek seek = Seek::Win,
                int skip = 0, bool otherCastles = false, bool asOwner = false) {
    Tries tries;
    bot::Outcome& outcome = tries.outcome;
    // The plan that won before comes first, then the others in their order.
    // It comes once more: the first try of a level meets its new enemies, whose cards interrupt
    // the play, so a plan that won on a later try may lose its first. From an empty save, which
    // meets them level after level, it plays again straight after its first try (the others
    // seldom win where it lost: levels 45 and 60 each played 22 plans in between, all lost or
    // short of stars, before it won); in the relic run it comes last. A hunt for a map or a relic
    // takes its plans in an order of its own.
    const bool hunt = seek != Seek::Win && seek != Seek::Stars;
    std::vector<int> order;
    const auto plan = known.find({run, level});
    if (campaign.trialFirst >= 0) {
        for (int next = campaign.trialFirst; next <= std::max(campaign.trialFirst, campaign.trialLast);
             ++next)
            order.push_back(next);
    } else if (asOwner) {
        order = OwnerOrder(known, run, level, allowed);
    } else if (hunt || otherCastles) {
        order = FamilyOrder(known, run, level, skip + allowed, !otherCastles);
        order.erase(order.begin(), order.begin() + std::min<std::ptrdiff_t>(skip, std::ssize(order)));
    } else {
        if (plan != known.end()) order.push_back(plan->second);
        const int others = plan != known.end() && allowed > 2 ? allowed - 1 : allowed;
        const bool bonus = campaign.relics && level > Utils::LastCampaignLevel;
        for (int next = 0; static_cast<int>(order.size()) < others && (!bonus || next < 2 * PlanFamily);
             ++next) {
            const int candidate = bonus ? BonusPlan(next) : next;
            if (order.empty() || candidate != order.front()) order.push_back(candidate);
        }
        if (static_cast<int>(order.size()) < allowed) {
            const int again = order.front();
            order.insert(campaign.relics ? order.end() : order.begin() + 1, again);
        }
    }
    const auto best = known.find({"best", level});
    const bool seeking = seek != Seek::Win;
    // VELLMOOR_BOT_EVERY_TRY set: every plan is played and reported, won or not, for weighing a
    // change to the bot over all of a level's plans.
    static const bool everyTry = std::getenv("VELLMOOR_BOT_EVERY_TRY") != nullptr;
    // In the relic run every such try starts from the save the level was come to with: a try won
    // with every piece wins the relic, and the pieces of the tries after it would lie in the
    // ground as plain tunnel. The save of the try kept is the one the run goes on with.
    // So too every try of a tuning run, which weighs the plans against one save.
    const bool trial = campaign.Trial();
    const bool fromOneSave = (everyTry && campaign.relics) || trial;
    const Mox::Common::PlayerSave before = *Utils::playerSave;
    const Mox::Common::PlayerData beforeData = *Utils::playerData;
    std::optional<std::pair<Mox::Common::PlayerSave, Mox::Common::PlayerData>> keptSave;
    const auto restore = [&](const Mox::Common::PlayerSave& save, const Mox::Common::PlayerData& data) {
        *Utils::playerSave = save;
        *Utils::playerData = data;
        game.World().LoadScene("MenuScene");
        game.Step(1);
    };
    // From an empty save, a level won with stars to spare is played on with the other plans
    // for the stars it withholds, since they buy upgrades; in the relic run, where every
    // upgrade is owned, the first win with every relic piece will do.
    for (int plan : order) {
        bot::Approach approach = PlanApproach(
            campaign.giftFamily >= 0 ? campaign.giftFamily * PlanFamily + plan % PlanFamily : plan,
            campaign.relics || campaign.giftWays);
        approach.careless = campaign.careless;
        approach.relics = campaign.relics || seek == Seek::Relic || campaign.giftPieces;
        approach.everyPiece = seek == Seek::Relic || campaign.giftPieces;
        // A hunt may have picked another castle: the run's own plays stand behind the first one.
        if (!campaign.relics && approach.castle < 0 && Utils::GetSelectedCastle() != 0) approach.castle = 0;
        approach.map = seek == Seek::Map;
        approach.everyUpgrade = approach.everyUpgrade || campaign.relics || campaign.giftWays;
        approach.seed = TrySeed(options, level, DicePlan(plan, campaign.relics || campaign.giftWays));
        if (campaign.giftCastle >= 0) approach.castle = campaign.giftCastle;
        approach.orbsForExperience = approach.orbsForExperience || campaign.giftOrbs;
        approach.fireFirst = approach.fireFirst || campaign.giftFire;
        approach.holdTheHeavy = approach.holdTheHeavy || campaign.giftHeavy;
        // The bonus levels' files, toughened by every piece the relic run digs, are met with towers
        // their armour does not stop, climbing into the forms that take on a crowd (see Approach).
        approach.answerArmour = approach.firstForms = campaign.relics && level > Utils::LastCampaignLevel;
        if (fromOneSave && tries.count > 0) restore(before, beforeData);
        const bot::Outcome played = bot::PlayLevel(game, level, approach);
        ++tries.count;
        if (everyTry)
            std::fprintf(
                stderr,
                "  try %d plan %d: %s wave %d/%d towers %d time %.0fs furthest %.2f killed %d boss %.2f "
                "relics %d/%d stars %d%s%s\n",
                tries.count, plan, played.won ? "won" : "lost", played.wave, played.waveCount,
                played.towersLeft, played.gameSeconds, played.furthest, played.killed, played.bossLeft,
                played.relicsDug, played.relicCount, played.stars, played.through.empty() ? "" : " in ",
                played.through.c_str());
        // A lost try also tells which wave broke the castle and how far each came.
        if (everyTry && !played.won && !played.waves.empty())
            std::fprintf(stderr, "    %s\n", played.waves.c_str());
        if (played.closed) {
            outcome = played;
            break;
        }
        const bool relic = seeking && Found(level, seek);
        // In the relic run a win with every piece beats any win without; one without is kept
        // only until such a win comes.
        const auto pieces = [&](const bot::Outcome& o) { return !campaign.relics || EveryPiece(o); };
        const bool betterWin = !outcome.won || (pieces(played) && !pieces(outcome)) ||
                               (pieces(played) == pieces(outcome) && played.stars > outcome.stars);
        if (relic || (played.won ? betterWin
                                 : !outcome.won && (tries.count == 1 || played.wave > outcome.wave ||
                                                    (played.wave == outcome.wave &&
                                                     played.gameSeconds > outcome.gameSeconds)))) {
            outcome = played;
            if (played.won) tries.winner = plan;
            if (fromOneSave) keptSave.emplace(*Utils::playerSave, *Utils::playerData);
        }
        // A run that replays the plans without recording them stops once a win has the stars the
        // plans earned when they were recorded: the other plans were tried for more stars then.
        // So too a relic run's win without its pieces where no plan won with them.
        const bool settled = campaign.keep.empty() && best != known.end() && outcome.stars >= best->second;
        const bool bare = campaign.keep.empty() && Marked(known, "bare", level);
        const bool enough = campaign.relics ? pieces(outcome) || bare : outcome.stars >= 3 || settled;
        if (!everyTry && (seeking ? relic : outcome.won && enough)) break;
    }
    if (keptSave && tries.count > 1) restore(keptSave->first, keptSave->second);
    if (seeking && !Found(level, seek)) tries.winner = -1;
    return tries;
}

// How a level goes for a player who comes to it with the save of the run: a number of plays,
// each from that save, with the plans in turn and dice that the run's own tries never use.
struct Spread {
    int plays = 0, wins = 0;
    int stars = 0, towers = 0;  // summed over the wins
    int lostWaves = 0;          // summed over the losses
    int waveCount = 0;
};

// The plans there are: a spread of more plays than that takes them round again on other dice.
constexpr int PlanCount = 24;

Spread PlaySpread(Harness& game, const Options& options, const CampaignOptions& campaign, int level) {
    const Mox::Common::PlayerSave save = *Utils::playerSave;
    const Mox::Common::PlayerData data = *Utils::playerData;
    Spread spread;
    for (int play = 0; play < campaign.spread; ++play) {
        bot::Approach approach;
        approach.variant = play % PlanCount;
        approach.careless = campaign.careless;
        approach.relics = campaign.relics;
        approach.everyUpgrade = campaign.relics;
        approach.seed = TrySeed(options, level, approach.variant) +
                        0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(1 + play / PlanCount);
        const bot::Outcome played = bot::PlayLevel(game, level, approach);
        *Utils::playerSave = save;
        *Utils::playerData = data;
        if (played.closed) break;
        ++spread.plays;
        spread.waveCount = played.waveCount;
        if (played.won) {
            ++spread.wins;
            spread.stars += played.stars;
            spread.towers += played.towersLeft;
        } else {
            spread.lostWaves += played.wave;
        }
    }
    // The menu is drawn afresh from the save as it was before these plays.
    game.World().LoadScene("MenuScene");
    game.Step(1);
    return spread;
}

// "level wins/plays stars towers lost-in-wave": the means of the wins and of the losses, "-" where
// there were none.
std::string SpreadLine(int level, const Spread& spread) {
    char won[32] = "    -      -", lost[32] = "-";
    if (spread.wins > 0)
        std::snprintf(won, sizeof won, "%5.2f %6.1f", static_cast<double>(spread.stars) / spread.wins,
                      static_cast<double>(spread.towers) / spread.wins);
    if (const int losses = spread.plays - spread.wins; losses > 0)
        std::snprintf(lost, sizeof lost, "%.1f/%d", static_cast<double>(spread.lostWaves) / losses,
                      spread.waveCount);
    char line[96];
    std::snprintf(line, sizeof line, "%5d %3d/%-3d %s %8s", level, spread.wins, spread.plays, won, lost);
    return line;
}

// How many tries each level gone back to may take for its map, and then for its relic.
constexpr int HuntTries = 8;
// And how many more a hunt close to its relic may take.
constexpr int CloseTries = 24;

// Whether the save owns each node of the relic tree, by index.
std::vector<bool> RelicNodes() {
    std::vector<bool> owned;
    for (int node = 0, count = RelicNodeCount(); node < count; ++node)
        owned.push_back(Utils::playerSave->GetRelicUpgradeByIndex(node));
    return owned;
}

int RelicNodesOwned() {
    const std::vector<bool> nodes = RelicNodes();
    return static_cast<int>(std::count(nodes.begin(), nodes.end(), true));
}

// About every node of the four element trees owned: the player has bought nearly all there is.
// A player short of the last three nodes of a tree still wins the last level so: from the save
// after level 71 with every relic node, its owner's plans won 61 of 96 plays with the earth tree's
// last node missing, 49 with its last two and 45 with its last three, over the eight variants on
// twelve rounds of dice (and 28 to 33 with four nodes or a node of another tree missing besides).
constexpr int NodesShortOfEvery = 3;

bool OwnsNearlyEveryUpgrade() {
    int missing = 0;
    for (const auto& tree : Utils::playerSave->TowerUpgrades)
        for (int node = 0; node < TreeNodes; ++node)
            if (!tree.GetByIndex(node)) ++missing;
    return missing <= NodesShortOfEvery;
}

// The relic run's plans a player who owns about every upgrade tries on a level that held out.
constexpr int OwnerTries = 72;

// A run given recorded plans and not recording plays those plans without searching.
bool Replaying(const CampaignOptions& campaign, const Plans& known) {
    return campaign.keep.empty() && !known.empty();
}

// A player held at a wall goes back to the levels won before, and digs up their relic pieces:
// first those whose map they found, then the others, for their map and then their relic; the
// earlier levels first, as they are the easier. The relics won buy relic nodes at once, and while
// a round of the levels wins any, the player goes round again: a level that held out may fall to
// the nodes bought since. A level is gone back to again only once more nodes are owned than at
// its last hunt (`huntedWith` keeps those counts over the run). A run that replays recorded plans
// goes back only where a hunt was recorded, and plays only that hunt's plan. Returns the relics
// won.
int HuntRelics(Harness& game, const Options& options, const CampaignOptions& campaign, int wall,
               const Plans& known, Plans& kept, std::map<int, int>& huntedWith) {
    const auto& records = Utils::playerSave->LevelData;
    const bool replay = Replaying(campaign, known);
    const int allowed = replay ? 1 : HuntTries;
    int won = 0;
    for (int round = 1, wonInRound = 1; wonInRound > 0; ++round) {
        wonInRound = 0;
        std::vector<int> levels;
        const int owned = RelicNodesOwned();
        for (int level = 1; level < wall && level < static_cast<int>(records.size()); ++level) {
            const auto& record = records[static_cast<std::size_t>(level)];
            if (record.Stars <= 0 || record.Relic) continue;
            if (const auto last = huntedWith.find(level); last != huntedWith.end() && last->second >= owned)
                continue;
            if (replay && !Marked(known, "hunt", level)) continue;
            if (replay && !record.MapFound && !Marked(known, "map", level)) continue;
            levels.push_back(level);
        }
        if (levels.empty()) break;
        std::stable_partition(levels.begin(), levels.end(),
                              [&](int level) { return records[static_cast<std::size_t>(level)].MapFound; });
        bool closed = false;
        for (const int level : levels) {
            huntedWith[level] = RelicNodesOwned();
            // A hunt that came to the last wave (with every piece dug, for a relic) is close: it
            // plays on with the plans after those.
            const auto hunt = [&](const char* name, Seek seek) {
                Tries tries = PlayTries(game, options, campaign, name, level, known, allowed, seek);
                const bot::Outcome& came = tries.outcome;
                if (!replay && !Found(level, seek) && !came.closed && came.wave >= came.waveCount &&
                    (seek == Seek::Map || came.relicsDug >= came.relicCount)) {
                    const Tries more =
                        PlayTries(game, options, campaign, name, level, known, CloseTries, seek, allowed);
                    const int count = tries.count + more.count;
                    if (Found(level, seek) || more.outcome.closed) tries = more;
                    tries.count = count;
                }
                return tries;
            };
            if (!Found(level, Seek::Map)) {
                const Tries tries = hunt("map", Seek::Map);
                const bool map = Found(level, Seek::Map);
                std::printf("  back to level %d for its map: %s, tries %d\n", level,
                            map ? "found" : "not found", tries.count);
                if ((closed = tries.outcome.closed)) break;
                if (map && !campaign.keep.empty()) {
                    kept[{"map", level}] = tries.winner;
                    WritePlans(campaign.keep, kept);
                }
                if (!map) continue;
            }
            const Tries tries = hunt("hunt", Seek::Relic);
            const bool relic = Found(level, Seek::Relic);
            const bot::Outcome& best = tries.outcome;
            std::printf("  back to level %d for its relic (round %d): %s, tries %d", level, round,
                        relic ? "won" : "not won", tries.count);
            if (!relic)
                std::printf(" (best: %s wave %d/%d pieces %d/%d)", best.won ? "won" : "lost", best.wave,
                            best.waveCount, best.relicsDug, best.relicCount);
            std::printf("\n");
            if ((closed = tries.outcome.closed)) break;
            if (relic) {
                ++won;
                ++wonInRound;
                if (!campaign.keep.empty()) {
                    kept[{"hunt", level}] = tries.winner;
                    WritePlans(campaign.keep, kept);
                }
            }
            if (bot::ReturnToMenu(game)) bot::BuyUpgrades(game);
        }
        if (closed) break;
    }
    std::string missing;
    const std::vector<bool> nodes = RelicNodes();
    for (std::size_t node = 0; node < nodes.size(); ++node)
        if (!nodes[node]) missing += ' ' + std::to_string(node);
    std::printf("  relics won going back %d, relic nodes owned %d (not:%s), relics unspent %d\n", won,
                RelicNodesOwned(), missing.c_str(), Utils::playerSave->AvailableRelics);
    return won;
}

// How many tries a level won with fewer than three stars may take for the rest of them.
constexpr int StarTries = 6;

// A player held at a wall also goes back to the levels won with stars to spare, earliest first:
// the upgrades bought since may win them the stars they withheld, which buy more upgrades. A level
// is gone back to for its stars once in a run (`replayed` keeps those). Returns the stars won.
int ReplayForStars(Harness& game, const Options& options, const CampaignOptions& campaign, int wall,
                   const Plans& known, Plans& kept, std::set<int>& replayed) {
    const auto& records = Utils::playerSave->LevelData;
    int gained = 0;
    for (int level = 1; level < wall && level < static_cast<int>(records.size()); ++level) {
        const int before = records[static_cast<std::size_t>(level)].Stars;
        if (before <= 0 || before >= 3 || !replayed.insert(level).second) continue;
        const Tries tries = PlayTries(game, options, campaign, "stars", level, known, StarTries, Seek::Stars);
        const int after = records[static_cast<std::size_t>(level)].Stars;
        std::printf("  back to level %d for its stars: %d -> %d, tries %d\n", level, before, after,
                    tries.count);
        if (tries.outcome.closed) break;
        if (after > before) {
            gained += after - before;
            if (tries.winner >= 0 && !campaign.keep.empty()) {
                kept[{"stars", level}] = tries.winner;
                WritePlans(campaign.keep, kept);
            }
        }
        if (bot::ReturnToMenu(game)) bot::BuyUpgrades(game);
    }
    return gained;
}

// Everything a player held at a wall goes back for: relic pieces, then the stars withheld.
// Returns whether anything was won.
bool GoBack(Harness& game, const Options& options, const CampaignOptions& campaign, int wall,
            const Plans& known, Plans& kept, std::map<int, int>& huntedWith, std::set<int>& replayed,
            int& relics) {
    relics = HuntRelics(game, options, campaign, wall, known, kept, huntedWith);
    const int stars = ReplayForStars(game, options, campaign, wall, known, kept, replayed);
    if (stars > 0) std::printf("  stars won going back %d\n", stars);
    return relics + stars > 0;
}

}  // namespace

// A player who has been through the upgrade screen's lesson, has dug every kind of treasure and
// met every enemy, so that no first-time notice stops a level.
void SeeEverything(Mox::Common::PlayerSave& save) {
    for (bool* seen : {&save.SeenGold, &save.SeenMap, &save.SeenRelic, &save.SeenPower, &save.SeenCrystal,
                       &save.SeenDiamond, &save.CompletedUpgradeScreenTutorial, &save.SeenRelicUpgrades,
                       &save.SeenRelicReminder1, &save.SeenRelicReminder2, &save.SeenRelicReminder3})
        *seen = true;
    for (int kind = 1; kind <= static_cast<int>(Utils::EnemyType::Destroyer); ++kind)
        for (int level = 1; level <= 4; ++level)
            save.UpdateSeenEnemies(static_cast<Utils::EnemyType>(kind), level);
}

void OwnEveryTreeNode(Mox::Common::PlayerSave& save) {
    for (auto& tree : save.TowerUpgrades)
        for (int node = 0; node < Mox::Common::TowerUpgrades::NodeCount; ++node)
            tree.SetByIndex(node, true);
}

void OwnEveryRelicNode(Mox::Common::PlayerSave& save) {
    for (int node = 0, count = RelicNodeCount(); node < count; ++node)
        save.SetRelicUpgradeByIndex(node, true);
}

void GiveRelicRunStart(Harness& game) {
    game.UnlockEverything();
    OpenEveryLevel();
    auto& save = *Utils::playerSave;
    for (auto& record : save.LevelData)
        record.MapFound = true;
    OwnEveryTreeNode(save);
    OwnEveryRelicNode(save);
    SeeEverything(save);
}

int RunCampaign(const Options& options, const CampaignOptions& asked) {
    CampaignOptions campaign = asked;
    Harness game;
    std::string error;
    if (!game.Start(options, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    game.Step(60);
    if (campaign.relics) GiveRelicRunStart(game);
    if (!campaign.gifts.empty() && !ApplyGifts(game, campaign.gifts, campaign)) return 1;
    const bool trial = campaign.Trial();
    if (trial) {
        // What the save holds, to read the gifts against.
        const auto& save = *Utils::playerSave;
        std::printf("stars unspent %d, relics unspent %d; tree nodes not owned:", save.AvailableStars,
                    save.AvailableRelics);
        for (std::size_t tree = 0; tree < save.TowerUpgrades.size(); ++tree) {
            std::printf(" tree %zu:", tree);
            for (int node = 0; node < TreeNodes; ++node)
                if (!save.TowerUpgrades[tree].GetByIndex(node)) std::printf(" %d", node);
        }
        std::printf("\n");
    }
    if (campaign.careless) OpenEveryLevel();
    // The menu starts again from its title and draws the levels the run may open.
    if (campaign.relics || campaign.careless || trial) {
        game.World().LoadScene("MenuScene");
        game.Step(1);
    }
    std::ofstream margins;
    if (!campaign.margins.empty()) {
        margins.open(campaign.margins);
        margins << "# "
                << (campaign.relics     ? "relic run: maps found, every upgrade owned, relic pieces dug"
                    : campaign.careless ? "careless run: straight down, starting gold only"
                                        : "campaign from an empty save")
                << "\n# level won stars towers_left furthest tries"
                << (campaign.relics ? " relics_dug relics\n" : "\n");
    }
    const std::string run = RunName(campaign);
    const Plans known = campaign.plans.empty() ? Plans{} : ReadPlans(campaign.plans);
    Plans kept = campaign.keep.empty() ? Plans{} : ReadPlans(campaign.keep);
    int won = 0, played = 0, opened = 0;
    int relicsWon = 0;
    int wonWithPieces = 0;
    std::map<int, int> huntedWith;
    std::set<int> replayed;
    std::vector<std::string> spreads;
    for (int level = campaign.first; level <= campaign.last; ++level) {
        const int allowed = campaign.careless ? 1 : campaign.tries;
        // A level that fell only once the player had gone back for relics is marked so in the
        // plans: the run that knows it goes back first, rather than lose every try on the way.
        const bool empty = !campaign.careless && !campaign.relics && !trial;
        const bool backFirst = empty && Marked(known, "back", level);
        Tries tries;
        int relics = 0;
        if (backFirst) GoBack(game, options, campaign, level, known, kept, huntedWith, replayed, relics);
        if (campaign.spread > 0) {
            const Spread spread = PlaySpread(game, options, campaign, level);
            if (spread.plays > 0) {
                spreads.push_back(SpreadLine(level, spread));
                std::printf("spread %s\n", spreads.back().c_str());
            }
        }
        tries = PlayTries(game, options, campaign, run, level, known, allowed);
        // The report keeps whichever tries came further.
        const auto playOn = [&](const Tries& again) {
            const int total = tries.count + again.count;
            if (again.outcome.won || again.outcome.closed || again.outcome.wave > tries.outcome.wave ||
                (again.outcome.wave == tries.outcome.wave &&
                 again.outcome.gameSeconds > tries.outcome.gameSeconds))
                tries = again;
            tries.count = total;
        };
        bool wentBack = false;
        if (!tries.outcome.won && !tries.outcome.closed && empty && !backFirst &&
            GoBack(game, options, campaign, level, known, kept, huntedWith, replayed, relics)) {
            wentBack = true;
            playOn(PlayTries(game, options, campaign, run, level, known, allowed));
        }
        // Still held, the player stands behind the other castles, with the relic run's plans (a run
        // that replays recorded plans, only where such a plan won).
        const auto recorded = known.find({run, level});
        const bool replay = Replaying(campaign, known);
        if (!tries.outcome.won && !tries.outcome.closed && empty &&
            (!replay || (recorded != known.end() && recorded->second >= PlanFamily)))
            playOn(PlayTries(game, options, campaign, run, level, known, allowed, Seek::Win, 0, true));
        // Still held, a player who owns about every upgrade plays as the relic run does.
        if (!tries.outcome.won && !tries.outcome.closed && empty && OwnsNearlyEveryUpgrade() &&
            (!replay || (recorded != known.end() && recorded->second >= OwnerPlans)))
            playOn(
                PlayTries(game, options, campaign, run, level, known, OwnerTries, Seek::Win, 0, false, true));
        if (wentBack && tries.outcome.won && !campaign.keep.empty()) kept[{"back", level}] = 1;
        relicsWon += relics;
        const bot::Outcome& outcome = tries.outcome;
        const int winner = tries.winner;
        if (outcome.closed) {
            // The levels are played in order: one the player has not opened ends the campaign.
            std::printf("level %d closed: not open to the player\n", level);
            break;
        }
        if (winner >= 0 && !campaign.keep.empty()) {
            kept[{run, level}] = winner;
            if (empty) kept[{"best", level}] = outcome.stars;
            if (campaign.relics && !EveryPiece(outcome)) kept[{"bare", level}] = 1;
            if (campaign.relics && EveryPiece(outcome)) kept.erase({"bare", level});
            WritePlans(campaign.keep, kept);
        }
        ++played;
        if (outcome.won) ++won;
        int upgrades = 0;
        const int creditsBefore = bot::CreditsRolled();
        if (!campaign.careless && !campaign.relics && bot::ReturnToMenu(game))
            upgrades = bot::BuyUpgrades(game);
        // The relic run also tells how many of the level's relic pieces the play it kept dug.
        char pieces[64] = "";
        if (campaign.relics) {
            std::snprintf(pieces, sizeof pieces, " relics %d/%d%s", outcome.relicsDug, outcome.relicCount,
                          outcome.won && !EveryPiece(outcome) ? " (won without every piece)" : "");
            if (outcome.won && EveryPiece(outcome)) ++wonWithPieces;
        }
        std::printf(
            "level %d %s stars %d towers %d/%d wave %d/%d time %.0fs furthest %.2f built %d tries %d "
            "upgrades %d%s%s\n",
            level, outcome.won ? "won" : "lost", outcome.stars, outcome.towersLeft, outcome.towersMax,
            outcome.wave, outcome.waveCount, outcome.gameSeconds, outcome.furthest, outcome.built,
            tries.count, upgrades, pieces, outcome.stuck ? " (stuck)" : "");
        if (!outcome.won) std::printf("  %s\n", outcome.waves.c_str());
        if (bot::CreditsRolled() > creditsBefore) std::printf("  the closing credits rolled to their end\n");
        std::fflush(stdout);
        if (margins) {
            margins << level << ' ' << (outcome.won ? 1 : 0) << ' ' << outcome.stars << ' '
                    << outcome.towersLeft << ' ' << outcome.furthest << ' ' << tries.count;
            if (campaign.relics) margins << ' ' << outcome.relicsDug << ' ' << outcome.relicCount;
            margins << '\n';
            margins.flush();
        }
        // A lost level is reported and the run goes on: in the relic and careless runs every
        // level is open, from an empty save the next one stays closed (unless it is opened for
        // measuring what lies beyond).
        if (!outcome.won && campaign.pastLosses && !campaign.relics && !campaign.careless) {
            auto& records = Utils::playerSave->LevelData;
            if (level + 1 < static_cast<int>(records.size()) && !records[level + 1].Unlocked) {
                records[level + 1].Unlocked = true;
                ++opened;
                game.World().LoadScene("MenuScene");
                game.Step(1);
            }
        }
    }
    if (!spreads.empty()) {
        std::printf(
            "\n%d plays of each level from the save the run came to it with:\n"
            "level won/of  stars towers lost in wave\n",
            campaign.spread);
        for (const auto& line : spreads)
            std::printf("%s\n", line.c_str());
    }
    if (relicsWon > 0) std::printf("%d relics won going back\n", relicsWon);
    if (campaign.relics) std::printf("won with every relic piece: %d of %d\n", wonWithPieces, played);
    if (opened > 0)
        std::printf("%d of %d levels won (%d opened past a loss: not a campaign result)\n", won, played,
                    opened);
    else
        std::printf("%d of %d levels won\n", won, played);
    if (bot::CreditsRolled() > 0) std::printf("the closing credits rolled %d times\n", bot::CreditsRolled());
    if (campaign.atLeast >= 0 || campaign.everyPiece >= 0 || campaign.relicsWon >= 0 || campaign.credits)
        return won >= campaign.atLeast && wonWithPieces >= campaign.everyPiece &&
                       relicsWon >= campaign.relicsWon && (!campaign.credits || bot::CreditsRolled() > 0)
                   ? 0
                   : 1;
    return played - won;
}

int RunSurvival(const Options& options, int shafts) {
    constexpr int WavesToPass = 10;
    // A shaft that breaks the castle early is played again from the start, as a player may, with
    // the next plan; the furthest run counts. The plans first tried leave a cell of every row for
    // towers: survival's shafts run long, and a tunnel dug from wall to wall leaves too few sites.
    constexpr std::array<int, 3> Plans{10, 4, 0};
    int short_of = 0;
    for (int shaft = 1; shaft <= shafts; ++shaft) {
        Options seeded = options;
        seeded.seed = options.seed + static_cast<unsigned long long>(shaft) - 1;
        bot::Outcome outcome;
        bool passed = false;
        int tries = 0;
        while (!passed && tries < static_cast<int>(Plans.size())) {
            Harness game;
            std::string error;
            if (!game.Start(seeded, error)) {
                std::fprintf(stderr, "playtest: %s\n", error.c_str());
                return shafts;
            }
            game.Step(60);
            GiveRelicRunStart(game);
            bot::Approach approach;
            approach.variant = Plans[static_cast<std::size_t>(tries++)];
            // The same seed lays out the same shaft for every try.
            approach.seed = seeded.seed;
            approach.heavyHitters = true;
            approach.everyUpgrade = true;
            const bot::Outcome played = bot::PlayLevel(game, -1, approach);
            passed = played.wave > WavesToPass || (played.wave == WavesToPass && played.towersLeft > 0);
            if (tries == 1 || played.wave > outcome.wave) outcome = played;
        }
        if (!passed) ++short_of;
        std::printf("survival seed %llu wave %d towers %d/%d time %.0fs built %d tries %d%s\n", seeded.seed,
                    outcome.wave, outcome.towersLeft, outcome.towersMax, outcome.gameSeconds, outcome.built,
                    tries, passed ? "" : " (short of wave 10)");
        std::printf("  %s\n", outcome.waves.c_str());
        std::fflush(stdout);
    }
    std::printf("%d of %d survival runs passed wave %d\n", shafts - short_of, shafts, WavesToPass);
    return short_of;
}

}  // namespace playtest
