// playtest: plays the real game without a window, acting only as a player can.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/utils_screen.h"
#include "engine/content.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite_animator.h"
#include "engine/sprites.h"
#include "levels/level_definitions.h"
#include "playtest/bot_campaign.h"
#include "playtest/gallery.h"
#include "playtest/harness.h"
#include "playtest/monkey.h"
#include "playtest/repeat.h"
#include "playtest/script.h"

namespace {

// Prints one name to a line after its kind, such as "sprite" or "term", so the output can be
// filtered by its first word. The harness itself is not used here; main calls this only once Start
// has succeeded.
int Content(playtest::Harness&) {
    for (auto& name : engine::SpriteLibrary::Instance().Names())
        std::printf("sprite %s\n", name.c_str());
    for (auto& name : engine::ClipLibrary::Instance().Names())
        std::printf("clip %s\n", name.c_str());
    std::vector<std::string> sounds;
    // Passing an error code makes a missing audio folder give an empty range instead of an
    // exception, so the listing then simply has no sound lines.
    std::error_code ec;
    // Only files directly in the folder count, not those in subfolders. The name printed is the
    // file's without folder or ending: audio/hit.ogg becomes "hit".
    for (auto& entry : std::filesystem::directory_iterator(engine::Content() + "/audio", ec))
        if (entry.path().extension() == ".ogg") sounds.push_back(entry.path().stem().string());
    // A directory is walked in no promised order, so sorting keeps the output the same from one
    // machine to the next.
    std::sort(sounds.begin(), sounds.end());
    for (auto& name : sounds)
        std::printf("sound %s\n", name.c_str());
    for (auto& name : engine::Localization::Terms())
        std::printf("term %s\n", name.c_str());
    return 0;
}

/// The level in the playtest's text form. Survival draws its variants from the seeded generators
/// and the saved indices of a fresh save.
int PrintLevel(int number, unsigned long long seed) {
    // This command starts no Harness, so the generators are seeded here, and before Describe draws
    // from them; otherwise --seed would not decide the survival level printed.
    engine::Random::SeedAll(seed);
    // 0, 73 and -2 are refused here, while -1 passes as survival.
    if (number != -1 && (number < 1 || number > 72)) {
        std::fprintf(stderr, "playtest: level takes 1 to 72, or -1 for survival\n");
        return 2;
    }
    // fputs writes the text as it stands: a percent sign in it is not taken for a format, and no
    // newline is added.
    std::fputs(Mox::Common::LevelDefinitions::Describe(number).c_str(), stdout);
    return 0;
}

}  // namespace

// Parses and checks the arguments, then picks the command in two steps. Gallery, campaign, repeat
// and level are handled first, without the Harness declared here; content, monkey, round-trips and
// script share that one, started after them. Status 2 answers arguments refused here or by
// PrintLevel, and 1 a game that does not start or a script that fails.
int main(int argc, char** argv) {
    CLI::App cli{"Plays Vellmoor without a window, as a player would.", "playtest"};
    // The parser holds references to the variables bound below and fills them during cli.parse.
    // They must stay alive until then, and an option that is not given leaves its variable at its
    // default.
    playtest::Options options;
    std::string size = "600x960";
    cli.add_option("--seed", options.seed, "Seed of every random generator");
    cli.add_option("--size", size, "Screen size WIDTHxHEIGHT (fitted to the game's shapes)");
    cli.add_option("--language", options.language, "Language code, for example EN-US or DE-DE");
    cli.add_option("--data", options.data, "Use and keep the saved game in this folder");
    // Exactly one command must be named, so below just one of the subcommand pointers tests true
    // when dereferenced.
    cli.require_subcommand(1);
    cli.fallthrough();  // common options may stand after the command too
    std::string scriptFile;
    auto* script =
        cli.add_subcommand("script", "Run script lines from a cold start (- reads standard input)");
    script->add_option("file", scriptFile)->required();
    auto* content = cli.add_subcommand("content", "List every sprite, clip, sound and term the build holds");
    int levelNumber = 0;
    auto* level = cli.add_subcommand("level", "Print a level's shaft and waves (-1: a survival level)");
    level->add_option("number", levelNumber)->required()->allow_extra_args(false);
    std::string galleryFolder;
    auto* gallery = cli.add_subcommand("gallery", "Write a picture of every screen and check its texts");
    gallery->add_option("folder", galleryFolder)->required();
    std::string galleryOnly;
    gallery->add_option("--only", galleryOnly, "Only the pictures whose name holds this");
    playtest::MonkeyOptions monkeyOptions;
    auto* monkey =
        cli.add_subcommand("monkey", "Random and hostile input, with the game's rules checked every frame");
    monkey->add_option("--frames", monkeyOptions.frames, "Frames to play");
    // A negative stage leaves the choice to the seed, which PlanFor takes modulo the six stages:
    // seed 8 plays stage 2.
    monkey->add_option("--stage", monkeyOptions.stage,
                       "Campaign stage of the save, 0 to 5 (default: by seed)");
    // A negative value again means by seed: the bot helps when the seed modulo 4 is 0 or 1, so
    // seed 8 is helped and seed 10 is not. From 0 up, only 1 turns the help on.
    monkey->add_option("--helped", monkeyOptions.helped,
                       "1: the bot plays the levels opened, 0: it does not (default: by seed)");
    int trips = 200;
    auto* roundTrips =
        cli.add_subcommand("round-trips", "Go between the menu and a level and check that nothing grows");
    roundTrips->add_option("trips", trips, "How many trips");
    playtest::CampaignOptions campaignOptions;
    std::string levelRange;
    auto* campaign = cli.add_subcommand("campaign", "The bot plays the campaign from an empty save");
    campaign->add_option("--levels", levelRange, "Only levels A-B");
    campaign->add_flag("--relics", campaignOptions.relics,
                       "Maps found, all upgrades owned, every relic piece dug");
    campaign->add_flag("--careless", campaignOptions.careless,
                       "Straight down, building only with the starting gold");
    campaign->add_option("--tries", campaignOptions.tries, "Plans tried on a level before it counts as lost");
    campaign->add_option("--margins", campaignOptions.margins, "Write a line of measurements per level here");
    campaign->add_option("--plans", campaignOptions.plans,
                         "Try first the plans that won before, from this file");
    campaign->add_option("--keep", campaignOptions.keep, "Write the plans that win into this file");
    campaign->add_option("--at-least", campaignOptions.atLeast,
                         "Succeed when at least this many levels are won (a floor for the tests)");
    campaign->add_option("--with-every-piece", campaignOptions.everyPiece,
                         "With --relics, succeed only when at least this many levels are won with "
                         "every relic piece dug");
    campaign->add_option("--relics-won", campaignOptions.relicsWon,
                         "From an empty save, succeed only when at least this many relics are won by "
                         "going back to earlier levels");
    campaign->add_flag("--credits", campaignOptions.credits,
                       "Succeed only when the closing credits rolled to their end");
    campaign->add_flag("--past-losses", campaignOptions.pastLosses,
                       "From an empty save, open the next level after a loss too (for tuning only)");
    campaign
        ->add_option("--spread", campaignOptions.spread,
                     "Before each level, play it this many times more from the same save and "
                     "print how they went (the run goes on unchanged)")
        ->check(CLI::NonNegativeNumber);
    // The text is handed on as typed; nothing in main checks it.
    campaign->add_option("--gift", campaignOptions.gifts,
                         "For tuning only: give the kept save these before the run (relic:N, unrelic:N, "
                         "relics, tree:T, tree:T:N, drop:T:N, trees, maps, seen, unlock, pieces, ways, "
                         "family:F, castle:C, orbs, fire, heavy; comma between)");
    std::string trialPlans;
    campaign->add_option("--trial-plans", trialPlans,
                         "For tuning only: play each level with plans A-B alone, never going back");
    int survivalShafts = 0;
    campaign->add_option("--survival", survivalShafts,
                         "Instead: survival with every upgrade, on this many shafts");
    playtest::RepeatOptions repeatOptions;
    auto* repeat = cli.add_subcommand(
        "repeat", "Play one level after different histories and check that it plays the same");
    repeat->add_option("--level", repeatOptions.level, "The level to play");
    repeat->add_option("--plan", repeatOptions.plan, "The bot's plan");
    repeat->add_option("--before", repeatOptions.before, "The level played first in one history");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, but with exit code 0. cli.exit then
        // prints the help text and returns 0, while real mistakes get one line on stderr.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::fprintf(stderr, "playtest: %s (see --help)\n", e.what());
        return 2;
    }
    // sscanf returns how many numbers it read, so "600" or "600x" gives 1 and is refused. Each
    // side must be at least 120.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 120 ||
        options.height < 120) {
        std::fprintf(stderr, "playtest: --size takes WIDTHxHEIGHT\n");
        return 2;
    }
    // This must come before the first command is handed the options, so that they all work with
    // the same screen shape.
    Mox::Common::Utils::FitScreenShape(options.width, options.height);  // as the game's window does

    // The result is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
    // status, where a count of 256 would read as success.
    if (*gallery) return playtest::RunGallery(options, galleryFolder, galleryOnly) == 0 ? 0 : 1;
    if (*campaign) {
        // An empty range keeps the defaults of CampaignOptions. "5-12" sets first to 5 and last to
        // 12; "12-5", "0-9" and "70-73" are refused, and so is a lone "7", which has to be written
        // "7-7".
        if (!levelRange.empty() &&
            (std::sscanf(levelRange.c_str(), "%d-%d", &campaignOptions.first, &campaignOptions.last) != 2 ||
             campaignOptions.first < 1 || campaignOptions.last > 72 ||
             campaignOptions.first > campaignOptions.last)) {
            std::fprintf(stderr, "playtest: --levels takes A-B within 1-72\n");
            return 2;
        }
        // Plans count from 0 and have no upper limit here, so "0-0" tries the first plan alone.
        if (!trialPlans.empty() &&
            (std::sscanf(trialPlans.c_str(), "%d-%d", &campaignOptions.trialFirst,
                         &campaignOptions.trialLast) != 2 ||
             campaignOptions.trialFirst < 0 || campaignOptions.trialFirst > campaignOptions.trialLast)) {
            std::fprintf(stderr, "playtest: --trial-plans takes A-B\n");
            return 2;
        }
        // Unless asked for pictures of its play, the bot draws nothing: particles need not fly.
        engine::ParticleSystem::SetUnseen(!std::getenv("VELLMOOR_BOT_SHOTS") &&
                                          !std::getenv("VELLMOOR_BOSS_SHOTS"));
        // Survival takes precedence over the campaign and receives only the common options and the
        // number of shafts. A malformed --levels or --trial-plans has still ended the run above.
        if (survivalShafts > 0) return playtest::RunSurvival(options, survivalShafts) == 0 ? 0 : 1;
        return playtest::RunCampaign(options, campaignOptions) == 0 ? 0 : 1;
    }
    if (*repeat) return playtest::RunRepeat(options, repeatOptions) == 0 ? 0 : 1;
    if (*level) return PrintLevel(levelNumber, options.seed);

    playtest::Harness game;
    std::string error;
    // Start reports failure through its return value and puts the reason in error; none of the
    // commands below may use the game before it has succeeded.
    if (!game.Start(options, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return 1;
    }
    if (*content) return Content(game);
    // RunMonkey returns its number of faults, so a single one makes the command fail. It also
    // returns 1 for a stage above 5.
    if (*monkey) return playtest::RunMonkey(game, monkeyOptions) == 0 ? 0 : 1;
    if (*roundTrips) return playtest::RunRoundTrips(game, trips);
    if (*script) {
        bool passed;
        if (scriptFile == "-") {
            passed = playtest::RunScript(game, std::cin, "stdin");
        } else {
            // The script file is opened only after the game has started, so an unreadable one is
            // reported after the start-up and not before.
            std::ifstream in(scriptFile);
            if (!in) {
                std::fprintf(stderr, "playtest: cannot read %s\n", scriptFile.c_str());
                return 1;
            }
            passed = playtest::RunScript(game, in, scriptFile);
        }
        return passed ? 0 : 1;
    }
    // The parser guarantees one command and each has its branch above, so this is reached only if
    // a subcommand is added without one.
    return 2;
}
