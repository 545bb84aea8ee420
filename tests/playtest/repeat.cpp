#include "playtest/repeat.h"

#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/enemy_script.h"
#include "battle/game.h"
#include "battle/towers/tower_script.h"
#include "core/enemy_data.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/player_save.h"
#include "core/utils_state.h"
#include "engine/body.h"
#include "engine/handle.h"
#include "engine/scene.h"
#include "playtest/bot_campaign.h"
#include "playtest/bot_player.h"

namespace playtest {

namespace {

namespace Utils = Mox::Common::Utils;

void AddBodies(const engine::SceneObject& object, std::string& line) {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* body = object.GetComponent<engine::RigidBody>(); body && body->IsActiveAndEnabled()) {
        const glm::vec3 at = object.Position();
        char field[64];
        std::snprintf(field, sizeof field, " b %.9g,%.9g", at.x, at.y);
        line += field;
    }
    for (const auto* child : object.Children())
        AddBodies(*child, line);
}

// What the battle is at the end of one frame: resources, the enemies' places and health, the
// towers' kinds, levels and experience. Written out in full, so that two plays can be compared
// frame by frame and the first difference shown as it stands.
std::string FrameState(engine::World& world, engine::Handle<engine::SceneObject>& battleSeen, bool& fresh) {
    const auto* level = Utils::gameState.get();
    auto* scene = world.ActiveScene();
    if (!level || !scene || scene->Name() != "GameScene") return {};
    engine::SceneObject* object = world.Find("Game");
    auto* battle = object ? object->GetComponent<Mox::Game>() : nullptr;
    if (!battle) return {};
    // A handle tells a new battle from the one before it, even one that took its place in memory.
    fresh = !(engine::Handle<engine::SceneObject>(object) == battleSeen);
    battleSeen = object;
    std::string line;
    char field[160];
    // The level's dice, by the next number they would give: a draw more or fewer shows at once.
    engine::Random dice = level->random;
    std::snprintf(field, sizeof field,
                  "gold %.17g crystal %d orbs %d towers %d wave %d killed %d dice %.9g |", level->Gold(),
                  level->Crystal(), level->PowerCrystals(), level->TowersRemaining, level->WaveNumber,
                  level->EnemiesKilled, dice.Value());
    line += field;
    for (const auto* actor : level->ActiveEnemies) {
        const auto& record = actor->Record();
        const glm::vec3 at = actor->Position();
        std::snprintf(field, sizeof field, " e%d %.9g,%.9g hp %.17g path %d", static_cast<int>(record.Type),
                      at.x, at.y, record.Health, record.PathIndex);
        line += field;
    }
    line += " |";
    for (const auto* tower : battle->allTowers) {
        if (!tower || !tower->IsActiveAndEnabled()) continue;
        const glm::vec3 at = tower->Object().Position();
        std::snprintf(field, sizeof field, " t%d/%d %.9g,%.9g xp %.17g", static_cast<int>(tower->Type),
                      tower->Level, at.x, at.y, tower->XP);
        line += field;
    }
    // And the bodies thrown about: the fallen, their armour, the sheep.
    line += " |";
    for (const auto& each : world.Scenes())
        for (const auto* root : each->Roots())
            AddBodies(*root, line);
    return line;
}

std::uint64_t Digest(const std::vector<std::string>& frames) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (const auto& frame : frames) {
        for (unsigned char c : frame)
            hash = (hash ^ c) * 1099511628211ULL;
        hash = (hash ^ '\n') * 1099511628211ULL;
    }
    return hash;
}

struct Progress {
    Mox::Common::PlayerSave save;
    Mox::Common::PlayerData data;
};

Progress Snapshot() {
    return {*Utils::playerSave, *Utils::playerData};
}

struct Play {
    std::vector<std::string> frames;
    bot::Outcome outcome;
};

// Plays the level with the plan on a game that has had its history already, recording every
// frame of the battle.
Play PlayRecorded(Harness& game, const RepeatOptions& repeat, const Options& options,
                  const Progress& progress) {
    // Each play starts from the same progress: what an earlier play won or dug would change the
    // level (a relic piece already found is not there to dig).
    *Utils::playerSave = progress.save;
    *Utils::playerData = progress.data;
    Play play;
    // Only the frames of the battle opened last count: the previous one may still be on the
    // screen at the start.
    engine::Handle<engine::SceneObject> battle;
    game.AfterFrame = [&] {
        bool fresh = false;
        std::string state = FrameState(game.World(), battle, fresh);
        if (fresh) play.frames.clear();
        if (!state.empty()) play.frames.push_back(std::move(state));
    };
    bot::Approach approach;
    approach.variant = repeat.plan;
    approach.relics = true;
    approach.seed = options.seed * 1000003ULL + static_cast<std::uint64_t>(repeat.level) * 1009ULL +
                    static_cast<std::uint64_t>(repeat.plan);
    play.outcome = bot::PlayLevel(game, repeat.level, approach);
    game.AfterFrame = nullptr;
    return play;
}

std::unique_ptr<Harness> StartGame(const Options& options) {
    auto game = std::make_unique<Harness>();
    std::string error;
    if (!game->Start(options, error)) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return nullptr;
    }
    game->Step(60);
    GiveRelicRunStart(*game);
    game->World().LoadScene("MenuScene");
    game->Step(1);
    return game;
}

// Reports where the play differs from the fresh one; true when it does not.
bool Same(const char* history, const Play& fresh, const Play& other) {
    const std::size_t frames = std::min(fresh.frames.size(), other.frames.size());
    std::size_t at = 0;
    while (at < frames && fresh.frames[at] == other.frames[at])
        ++at;
    if (at == frames && fresh.frames.size() == other.frames.size()) {
        std::printf("%s: same, %zu frames, digest %016" PRIx64 "\n", history, frames, Digest(other.frames));
        return true;
    }
    std::printf("%s: differs from frame %zu of %zu/%zu\n", history, at, fresh.frames.size(),
                other.frames.size());
    if (at < frames) {
        std::printf("  fresh: %s\n  %s: %s\n", fresh.frames[at].c_str(), history, other.frames[at].c_str());
    }
    return false;
}

}  // namespace

int RunRepeat(const Options& options, const RepeatOptions& repeat) {
    Play fresh;
    std::unique_ptr<Progress> progress;
    {
        auto game = StartGame(options);
        if (!game) return 1;
        progress = std::make_unique<Progress>(Snapshot());
        fresh = PlayRecorded(*game, repeat, options, *progress);
    }
    if (fresh.frames.empty()) {
        std::printf("level %d was not played\n", repeat.level);
        return 1;
    }
    std::printf("level %d plan %d %s, %zu frames, digest %016" PRIx64 "\n", repeat.level, repeat.plan,
                fresh.outcome.won ? "won" : "lost", fresh.frames.size(), Digest(fresh.frames));
    int differ = 0;
    {
        // The same game plays another level first.
        auto game = StartGame(options);
        if (!game) return 1;
        bot::Approach approach;
        approach.relics = true;
        approach.seed = options.seed + 17;
        bot::PlayLevel(*game, repeat.before, approach);
        if (!Same("after another level", fresh, PlayRecorded(*game, repeat, options, *progress))) ++differ;
        // And the same level once more straight after.
        if (!Same("played again", fresh, PlayRecorded(*game, repeat, options, *progress))) ++differ;
    }
    {
        // A new game in a heap that blocks of many sizes have taken up and left full of holes, so
        // that the battle's objects land elsewhere and in another order of addresses.
        std::vector<std::unique_ptr<char[]>> blocks;
        for (std::size_t i = 0; i < 3000; ++i)
            blocks.emplace_back(new char[16 + (i * 7919) % 700]);
        for (std::size_t i = 0; i < blocks.size(); i += 2)
            blocks[i].reset();
        auto game = StartGame(options);
        if (!game) return 1;
        if (!Same("heap laid out otherwise", fresh, PlayRecorded(*game, repeat, options, *progress)))
            ++differ;
    }
    std::printf("%d of 3 histories played differently\n", differ);
    return differ;
}

}  // namespace playtest
