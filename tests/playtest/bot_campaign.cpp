#include "playtest/bot_campaign.h"

#include <cstdio>
#include <fstream>

#include "core/player_save.h"
#include "core/utils_state.h"
#include "playtest/bot_player.h"
#include "playtest/bot_upgrades.h"

namespace playtest {

namespace {

namespace Utils = Mox::Common::Utils;

// The player of the relic run has found every map and owns every upgrade already.
void GiveRelicRunStart(Harness& game) {
    game.UnlockEverything();
    auto& save = *Utils::playerSave;
    for (auto& record : save.LevelData)
        record.MapFound = true;
    for (auto& tree : save.TowerUpgrades)
        for (int node = 0; node < 16; ++node)
            tree.SetByIndex(node, true);
    for (int node = 0; node < 16; ++node)
        save.SetRelicUpgradeByIndex(node, true);
}

}  // namespace

int RunCampaign(const Options& options, const CampaignOptions& campaign) {
    Harness game;
    std::string error;
    if (!game.Start(options, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    game.Step(60);
    if (campaign.relics) GiveRelicRunStart(game);
    std::ofstream margins;
    if (!campaign.margins.empty()) {
        margins.open(campaign.margins);
        margins << "# "
                << (campaign.relics     ? "relic run: maps found, every upgrade owned, relic pieces dug"
                    : campaign.careless ? "careless run: straight down, starting gold only"
                                        : "campaign from an empty save")
                << "\n# level won stars towers_left furthest tries\n";
    }
    int won = 0, played = 0;
    for (int level = campaign.first; level <= campaign.last; ++level) {
        bot::Outcome outcome;
        int tries = 0;
        const int allowed = campaign.careless ? 1 : campaign.tries;
        while (tries < allowed) {
            bot::Approach approach;
            approach.variant = tries;
            approach.careless = campaign.careless;
            approach.relics = campaign.relics;
            outcome = bot::PlayLevel(game, level, approach);
            ++tries;
            if (outcome.won) break;
        }
        ++played;
        if (outcome.won) ++won;
        int upgrades = 0;
        if (!campaign.careless && bot::ReturnToMenu(game)) upgrades = bot::BuyUpgrades(game);
        std::printf(
            "level %d %s stars %d towers %d/%d time %.0fs furthest %.2f built %d tries %d upgrades %d%s\n",
            level, outcome.won ? "won" : "lost", outcome.stars, outcome.towersLeft, outcome.towersMax,
            outcome.gameSeconds, outcome.furthest, outcome.built, tries, upgrades,
            outcome.stuck ? " (stuck)" : "");
        if (!outcome.won) std::printf("  %s\n", outcome.waves.c_str());
        std::fflush(stdout);
        if (margins) {
            margins << level << ' ' << (outcome.won ? 1 : 0) << ' ' << outcome.stars << ' '
                    << outcome.towersLeft << ' ' << outcome.furthest << ' ' << tries << '\n';
            margins.flush();
        }
        // A lost level is reported and the run goes on, so that every level gets measured; the
        // levels after it are played without what the lost one would have unlocked.
    }
    std::printf("%d of %d levels won\n", won, played);
    return played - won;
}

int RunSurvival(const Options& options, int shafts) {
    constexpr int WavesToPass = 10;
    int short_of = 0;
    for (int shaft = 1; shaft <= shafts; ++shaft) {
        Options seeded = options;
        seeded.seed = options.seed + static_cast<unsigned long long>(shaft) - 1;
        Harness game;
        std::string error;
        if (!game.Start(seeded, error)) {
            std::fprintf(stderr, "playtest: %s\n", error.c_str());
            return shafts;
        }
        game.Step(60);
        GiveRelicRunStart(game);
        bot::Approach approach;
        const bot::Outcome outcome = bot::PlayLevel(game, -1, approach);
        const bool passed =
            outcome.wave > WavesToPass || (outcome.wave == WavesToPass && outcome.towersLeft > 0);
        if (!passed) ++short_of;
        std::printf("survival seed %llu wave %d towers %d/%d time %.0fs built %d%s\n", seeded.seed,
                    outcome.wave, outcome.towersLeft, outcome.towersMax, outcome.gameSeconds, outcome.built,
                    passed ? "" : " (short of wave 10)");
        std::fflush(stdout);
    }
    std::printf("%d of %d survival runs passed wave %d\n", shafts - short_of, shafts, WavesToPass);
    return short_of;
}

}  // namespace playtest
