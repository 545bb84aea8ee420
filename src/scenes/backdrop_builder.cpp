#include "battle/backdrop/game_background_script.h"
#include "battle/backdrop/sheep_script.h"
#include "battle/castle/castle_script.h"
#include "engine/body.h"
#include "engine/button.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite_animator.h"
#include "engine/sprite_renderer.h"
#include "scenes/scenery_builders.h"
#include "scenes/scenery_parts.h"
#include "scenes/tower_templates.h"

namespace scenes {

namespace {

// The scenery's layers, back to front; each stands on the castle's ground line. The digit at the
// end of a name is the chapter's, swapped when the look is set.
// clang-format off
constexpr scenery::Layer Layers[] = {
    {"Sun",       "Background_Sun-01",       150, 380, 998.5f},
    {"Mountains", "Background_Mountains-01",   0,  40, 996},
    {"Ridge",     "Background_Ridge-01",       0,  14, 995},
    {"Hills",     "Background_Hills-01",       0,   0, 994},
    {"Meadow",    "Background_Meadow-01",      0,   0, 993},
    {"TreesL",    "Background_Trees-L-01",     0,   0, 992},
    {"TreesR",    "Background_Trees-R-01",     0,   0, 992},
};
// clang-format on

// The weather of each chapter, placed over the part of the sky the view shows.
struct WeatherPlace {
    const char* effect;
    float x, y;
};
constexpr WeatherPlace ChapterWeather[GameBackgroundScript::ChapterCount] = {
    {"Weather_Ember", 0, 40}, {"Weather_SummerLeaves", -80, 300}, {"Weather_AutumnLeaves", -200, 260},
    {"Weather_Snow", 0, 560}, {"Weather_SnowStorm", -150, 520},   {"Weather_Moonray", -120, 520},
};

engine::SpriteRenderer& Sprite(engine::SceneObject& parent, const char* name, const char* sprite,
                               glm::vec3 at) {
    auto& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition(at);
    return object.AddComponent<engine::SpriteRenderer>(sprite);
}

void BuildLayers(engine::SceneObject& root, GameBackgroundScript& background) {
    auto& sky = Sprite(root, "Sky", "Background_Sky-01", {0, 0, 999});
    sky.Mode = engine::SpriteMode::Sliced;
    background.Sky = &sky;
    for (const scenery::Layer& layer : Layers)
        background.SwitchSprites.push_back(&scenery::Place(root, layer));
    // The grass runs along the castle's foot, in front of the wall, open over the tunnel.
    background.SwitchSprites.push_back(&Sprite(root, "Grass", "Background_Grass-01", {0, 0, -8}));
    for (int c = 0; c < GameBackgroundScript::ChapterCount; ++c) {
        const WeatherPlace& w = ChapterWeather[c];
        auto& effect = scenery::Effect(root, "ChapterEffect", w.effect, w.x, w.y, 997);
        effect.SetActive(false);
        background.ChapterEffects[c] = effect.GetComponent<engine::ParticleSystem>();
    }
    scenery::Clouds(root, 300, background.CloudGroup1, background.CloudGroup2, 997.5f);
    background.StarsTemplate = [](engine::SceneObject& parent) -> engine::SceneObject& {
        return scenery::Stars(parent);
    };
}

// The castle: its front on the ground line, four rows of towers behind, each tower with its
// flag and a smoke anchor for when it falls.
CastleScript& BuildCastle(engine::SceneObject& parent, GameBackgroundScript& background) {
    engine::Scene& scene = parent.GetScene();
    auto& castle = scene.Create("Castle", &parent);
    castle.SetLocalPosition({0, -CastleGroundY, -10});
    background.CastleWall = &Sprite(castle, "CastleWall", "Castle_01_Wall-01", {0, CastleGroundY, 0.3f});
    background.CastleArch = &Sprite(castle, "CastleArch", "Castle_01_Arch-01", {0, CastleGroundY, 0.25f});
    background.CastleGate =
        &Sprite(castle, "CastleGate", "Castle_01_Gate-01-Closed", {0, CastleGroundY, 0.35f});
    for (int row = 1; row <= 4; ++row) {
        auto& layer = scene.Create("TowerLayer" + std::to_string(row), &castle);
        layer.SetLocalPosition({0, 0, static_cast<float>(row)});
        background.TowerLayers[row] = &layer;
    }
    for (int i = 0; i < 10; ++i) {
        auto& tower = Sprite(*background.TowerLayers[1], "Tower", "Castle_01_Tower-01", {0, 0, 0});
        background.TintSprites[i] = &tower;
        auto& flagHolder = scene.Create("FlagHolder", &tower.Object());
        auto& flag = scene.Create("Flag", &flagHolder);
        flag.SetLocalPosition({0, 0, -0.01f});
        flag.AddComponent<engine::SpriteRenderer>("Castle_01_Flag_00");
        background.Flags[i] = &flag.AddComponent<engine::SpriteAnimator>();
        background.SmokeParents[i] = &scene.Create("SmokeAnchor", background.TowerLayers[1]);
        auto& ruin = Sprite(*background.TowerLayers[1], "TowerRuin", "Castle_01_Ruin-01", {0, 0, 0.01f});
        ruin.Object().SetActive(false);
        background.Ruins[i] = &ruin;
    }
    background.SmokeTemplate = [](engine::SceneObject& anchor) -> engine::SceneObject& {
        return scenery::Effect(anchor, "TowerSmoke", "Castle_Smoke", 0, 0, 0);
    };
    background.WindySmokeTemplate = [](engine::SceneObject& anchor) -> engine::SceneObject& {
        return scenery::Effect(anchor, "TowerSmoke", "Castle_Smoke_Windy", 0, 0, 0);
    };

    auto& script = castle.AddComponent<CastleScript>();
    script.backgroundScript = &background;
    script.Gate = background.CastleGate;
    script.Towers = background.TintSprites;
    script.CastleGateDestroy =
        scenery::Effect(castle, "GateBurst", "Castle_GateBurst", 0, CastleGroundY + 50, -0.5f)
            .GetComponent<engine::ParticleSystem>();
    script.CastleGateDestroy2 =
        scenery::Effect(castle, "GateBurst2", "Castle_GateBurst_Frost", 0, CastleGroundY + 50, -0.5f)
            .GetComponent<engine::ParticleSystem>();
    script.TowerExplosionTemplate = [](engine::SceneObject& layer) -> engine::SceneObject& {
        return scenery::Effect(layer, "TowerExplosion", "Castle_TowerExplosion", 0, 0, 0);
    };
    script.RebuildEffectTemplate = [](engine::SceneObject& layer) -> engine::SceneObject& {
        return scenery::Effect(layer, "TowerRebuild", "Castle_TowerRebuild", 0, 0, 0);
    };
    // The mist over the fallen gate, and in it the cold that slows whatever walks through. It is
    // made as the gate falls, so its cold starts at once.
    script.SlowFogTemplate = [](engine::SceneObject& gateObject) -> engine::SceneObject& {
        engine::SceneObject& fog = scenery::Effect(gateObject, "SlowFog", "Castle_SlowFog", 0, 0, 0);
        BuildIceFogTemplate(fog).SetActive(true);
        return fog;
    };
    return script;
}

engine::SceneObject& BuildSheep(engine::SceneObject& parent, CastleHooks* hooks) {
    engine::Scene& scene = parent.GetScene();
    auto& sheep = scene.Create("Sheep", &parent);
    sheep.SetLocalPosition({172, 0, 0});
    auto& sprite = sheep.AddComponent<engine::SpriteRenderer>("Sheep_Frame-IdleDown-00");
    auto& animator = sheep.AddComponent<engine::SpriteAnimator>();
    auto& collider = sheep.AddComponent<engine::BoxCollider>(glm::vec2{80, 60});
    collider.Offset = {-4, 24};
    auto& button = sheep.AddComponent<engine::Button>();
    button.PressedSprite = "Sheep_Frame-Baa-00";
    auto& body = sheep.AddComponent<engine::RigidBody>();
    body.Radius = 24;
    // Heavy enough that its push tumbles it into the tunnel rather than across it.
    body.Density = 3;
    auto& script = sheep.AddComponent<SheepScript>();
    script.SheepSprite = &sprite;
    script.Sheep = &animator;
    script.buttonScript = &button;
    script.physicsBody = &body;
    script.Hooks = hooks;
    return sheep;
}

}  // namespace

BattleScenery BuildBattleScenery(engine::SceneObject& parent, CastleHooks* hooks) {
    engine::Scene& scene = parent.GetScene();
    auto& root = scene.Create("GameBackground", &parent);
    root.SetLocalPosition({0, CastleGroundY, 100});
    BattleScenery made;
    // The figures stand on the ground line in front of the castle wall.
    auto& figures = scene.Create("Figures", &root);
    figures.SetLocalPosition({0, 0, -12});
    auto& jeweller = scene.Create("Jeweller", &figures);
    jeweller.SetLocalPosition({-178, 0, 0});
    jeweller.AddComponent<engine::SpriteRenderer>("Figure_Jeweller");
    jeweller.SetActive(false);
    made.sheep = &BuildSheep(figures, hooks);

    auto& background = root.AddComponent<GameBackgroundScript>();
    BuildLayers(root, background);
    made.castle = &BuildCastle(root, background);
    made.castle->Hooks = hooks;
    background.Jeweller = &jeweller;
    background.Sheep = made.sheep;
    made.background = &background;
    return made;
}

}  // namespace scenes
