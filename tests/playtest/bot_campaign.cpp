#include "playtest/bot_campaign.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/scene.h"
#include "playtest/bot_player.h"
#include "playtest/bot_upgrades.h"

namespace playtest {

namespace {

namespace Utils = Mox::Common::Utils;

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
           "# run level plan\n";
    for (const auto& [key, plan] : plans)
        out << key.first << ' ' << key.second << ' ' << plan << '\n';
}

// Every try of a level draws its chances from its own seed, so that a plan that won once wins
// again, whatever was played before it.
std::uint64_t TrySeed(const Options& options, int level, int plan) {
    return options.seed * 1000003ULL + static_cast<std::uint64_t>(level) * 1009ULL +
           static_cast<std::uint64_t>(plan);
}

}  // namespace

void GiveRelicRunStart(Harness& game) {
    game.UnlockEverything();
    OpenEveryLevel();
    auto& save = *Utils::playerSave;
    for (auto& record : save.LevelData)
        record.MapFound = true;
    for (auto& tree : save.TowerUpgrades)
        for (int node = 0; node < 16; ++node)
            tree.SetByIndex(node, true);
    for (int node = 0; node < 16; ++node)
        save.SetRelicUpgradeByIndex(node, true);
    // Such a player has been through the upgrade screen's lesson, has dug every kind of treasure
    // and met every enemy, so that no first-time notice stops a level of this run.
    for (bool* seen : {&save.SeenGold, &save.SeenMap, &save.SeenRelic, &save.SeenPower, &save.SeenCrystal,
                       &save.SeenDiamond, &save.CompletedUpgradeScreenTutorial, &save.SeenRelicUpgrades,
                       &save.SeenRelicReminder1, &save.SeenRelicReminder2, &save.SeenRelicReminder3})
        *seen = true;
    for (int kind = 1; kind <= static_cast<int>(Utils::EnemyType::Destroyer); ++kind)
        for (int level = 1; level <= 4; ++level)
            save.UpdateSeenEnemies(static_cast<Utils::EnemyType>(kind), level);
}

int RunCampaign(const Options& options, const CampaignOptions& campaign) {
    Harness game;
    std::string error;
    if (!game.Start(options, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    game.Step(60);
    if (campaign.relics) GiveRelicRunStart(game);
    if (campaign.careless) OpenEveryLevel();
    // The menu starts again from its title and draws the levels the run may open.
    if (campaign.relics || campaign.careless) {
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
                << "\n# level won stars towers_left furthest tries\n";
    }
    const std::string run = RunName(campaign);
    const Plans known = campaign.plans.empty() ? Plans{} : ReadPlans(campaign.plans);
    Plans kept = campaign.keep.empty() ? Plans{} : ReadPlans(campaign.keep);
    int won = 0, played = 0, opened = 0;
    for (int level = campaign.first; level <= campaign.last; ++level) {
        bot::Outcome outcome;
        int tries = 0;
        const int allowed = campaign.careless ? 1 : campaign.tries;
        // The plan that won before comes first, then the others in their order.
        // It comes once more last: the first try of a level meets its new enemies, whose cards
        // interrupt the play, so a plan that won on a later try may lose its first.
        std::vector<int> order;
        const auto plan = known.find({run, level});
        if (plan != known.end()) order.push_back(plan->second);
        const int others = plan != known.end() && allowed > 2 ? allowed - 1 : allowed;
        for (int next = 0; static_cast<int>(order.size()) < others; ++next)
            if (order.empty() || next != order.front()) order.push_back(next);
        if (static_cast<int>(order.size()) < allowed) order.push_back(order.front());
        // From an empty save, a level won with stars to spare is played on with the other plans
        // for the stars it withholds, since they buy upgrades; in the relic run, where every
        // upgrade is owned, the first win will do.
        int winner = -1;
        for (int plan : order) {
            bot::Approach approach;
            approach.variant = plan;
            approach.careless = campaign.careless;
            approach.relics = campaign.relics;
            approach.everyUpgrade = campaign.relics;
            approach.seed = TrySeed(options, level, plan);
            const bot::Outcome played = bot::PlayLevel(game, level, approach);
            ++tries;
            if (played.closed) {
                outcome = played;
                break;
            }
            if (played.won ? !outcome.won || played.stars > outcome.stars
                           : !outcome.won && (tries == 1 || played.wave > outcome.wave ||
                                              (played.wave == outcome.wave &&
                                               played.gameSeconds > outcome.gameSeconds))) {
                outcome = played;
                if (played.won) winner = plan;
            }
            if (outcome.won && (outcome.stars >= 3 || campaign.relics)) break;
        }
        if (outcome.closed) {
            // The levels are played in order: one the player has not opened ends the campaign.
            std::printf("level %d closed: not open to the player\n", level);
            break;
        }
        if (winner >= 0 && !campaign.keep.empty()) {
            kept[{run, level}] = winner;
            WritePlans(campaign.keep, kept);
        }
        ++played;
        if (outcome.won) ++won;
        int upgrades = 0;
        if (!campaign.careless && !campaign.relics && bot::ReturnToMenu(game))
            upgrades = bot::BuyUpgrades(game);
        std::printf(
            "level %d %s stars %d towers %d/%d wave %d/%d time %.0fs furthest %.2f built %d tries %d "
            "upgrades %d%s\n",
            level, outcome.won ? "won" : "lost", outcome.stars, outcome.towersLeft, outcome.towersMax,
            outcome.wave, outcome.waveCount, outcome.gameSeconds, outcome.furthest, outcome.built, tries,
            upgrades, outcome.stuck ? " (stuck)" : "");
        if (!outcome.won) std::printf("  %s\n", outcome.waves.c_str());
        std::fflush(stdout);
        if (margins) {
            margins << level << ' ' << (outcome.won ? 1 : 0) << ' ' << outcome.stars << ' '
                    << outcome.towersLeft << ' ' << outcome.furthest << ' ' << tries << '\n';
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
    if (opened > 0)
        std::printf("%d of %d levels won (%d opened past a loss: not a campaign result)\n", won, played,
                    opened);
    else
        std::printf("%d of %d levels won\n", won, played);
    if (campaign.atLeast >= 0) return won >= campaign.atLeast ? 0 : 1;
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
