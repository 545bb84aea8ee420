#include "battle/backdrop/game_background_script.h"
#include "battle/building/build_menu.h"
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/ground/boss_tile_script.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/spawn_point_script.h"
#include "core/fps.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "engine/text_label.h"
#include "scenes/battle_end_builders.h"
#include "scenes/battle_items_builders.h"
#include "scenes/builders.h"
#include "scenes/building_templates.h"
#include "scenes/enemy_templates.h"
#include "scenes/item_templates.h"
#include "scenes/scenery_builders.h"
#include "scenes/tower_templates.h"
#include "shell/widgets/camera_shake.h"

namespace scenes {

namespace {

struct CameraRig {
    engine::Camera& camera;
    engine::SceneObject& shake;
    Mox::MouseRts& scroll;
};

/// The camera rides on the rig that scrolls it up and down the shaft. Between the rig and the
/// camera sits the shake, so that a blow moves the view and not the scroll position.
CameraRig BuildCameraRig(engine::Scene& scene) {
    auto& rig = scene.Create("CameraController");
    auto& shake = scene.Create("CameraShake", &rig);
    auto& camera = MakeCamera(scene);
    camera.Object().SetParent(&shake);
    auto& scroll = rig.AddComponent<Mox::MouseRts>();
    scroll.ViewCamera = &camera;
    return {camera, shake, scroll};
}

/// The shaft's ground and what lives in it: the boss's cavern, the tiles' templates, the layers
/// of enemies and dust, and the castle with its scenery above.
void BuildShaft(engine::Scene& scene, engine::SceneObject& ground, Mox::Game& game, Mox::MouseRts& scroll) {
    game.bossTile = &BuildBossCavern(ground);
    game.GroundParentTransform = &ground;
    game.groundTileTemplate = BuildGroundTile;
    game.groundTileSideTemplate = BuildGroundTileSide;
    game.fourStoneMaskTemplate = BuildFourStoneMask;
    // Enemies share the ground's origin: in front of the tiles and the ice, behind the portal they
    // come out of. Their remains lie between them and the ground; boss shots fly over everything.
    auto& enemies = scene.Create("EnemyParent");
    enemies.SetParent(&ground);
    enemies.SetLocalPosition({0, 0, -3});
    auto& digEffects = scene.Create("DigEffectParent");
    digEffects.SetParent(&ground);
    digEffects.SetLocalPosition({0, 0, -6});
    game.EnemyParentTransform = &enemies;
    game.DigEffectParentTransform = &digEffects;
    game.enemyTemplate = BuildEnemy;
    game.ragdollTemplate = BuildEnemyRagdoll;
    game.bossProjectileTemplate = BuildBossProjectile;
    const BattleScenery scenery = BuildBattleScenery(ground, &game.CastleLink());
    game.castleScript = scenery.castle;
    // The castle's four rows of towers sink behind its wall at their own rates as the view goes
    // down; each castle's design sets how far when the level starts.
    for (int row = 0; row < 4; ++row)
        scroll.WallParallax[row].layer = scenery.background->TowerLayers[row + 1];
    game.missileTemplate = BuildMissileTemplate;
}

/// Buildings stand on the ground's own plane, in front of the tiles; the ring over them all.
void BuildBuildings(engine::Scene& scene, engine::SceneObject& ground, Mox::Game& game) {
    auto layer = [&](const char* name, float z) {
        auto& object = scene.Create(name, &ground);
        object.SetLocalPosition({0, 0, z});
        return &object;
    };
    game.MineParentInactiveTransform = layer("SpentTraps", -0.3f);
    game.MineParentActiveTransform = layer("Traps", -0.35f);
    game.SupportParentTransform = layer("Supports", -1);
    game.TowerParentTransform = layer("Towers", -1.1f);
    game.EffectsParentTransform = layer("Effects", -1.5f);
    game.towerTemplate = BuildTowerTemplate;
    game.supportTemplate = BuildSupportTemplate;
    game.mineTemplate = BuildMineTemplate;
    game.buildMenu = &BuildBuildMenu(ground);
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    const CameraRig rig = BuildCameraRig(scene);
    engine::Camera& camera = rig.camera;

    auto& ground = scene.Create("GroundParent");
    ground.SetTag("GroundParent");
    Mox::FOWScript& fog = BuildFog(ground);
    Mox::SpawnPointScript& spawn = BuildSpawnPoint(ground);
    spawn.FOW = &fog;

    auto& controller = scene.Create("Game");
    auto& game = controller.AddComponent<Mox::Game>();
    auto& parts = controller.AddComponent<Mox::GameParts>();
    parts.cameraShake = &rig.shake.AddComponent<Mox::CameraShake>();
    game.Parts = &parts;
    // The level's frame-rate counter reports how the final wave ran.
    game.FPSCounter = &controller.AddComponent<Mox::FPS>();
    game.mainCamera = &camera;
    game.cameraScrollScript = &rig.scroll;
    game.spawnPoint = &spawn;
    game.FOW = &fog;
    BuildShaft(scene, ground, game, rig.scroll);
    BuildBuildings(scene, ground, game);

    // The orb button rides with the camera, at the lower left of the view.
    engine::SceneObject& orbs = BuildPowerOrbButton(camera.Object());
    orbs.SetLocalPosition({-250, -390, -30});
    game.PowerOrbButton = orbs.FindDeep("PowerOrbButtonSprite")->GetComponent<engine::SpriteRenderer>();
    game.PowerOrbLabel = orbs.FindDeep("PowerOrbLabel")->GetComponent<engine::TextLabel>();
    BuildHud(scene, camera, game);
    // The level's pool of bursts and labels; the windows that end the level.
    parts.TextEffectParent = BuildObjectPool(scene, ground, game).TextEffectTransformParent;
    BuildEndScreens(camera, game, parts);
    scene.SetController(game);
    SetUpPersistentObjects(scene, camera);
    BuildItemsAndPause(scene, camera, game, parts);
    // The tutorial's notes hang from the bars, so it comes after them.
    BuildTutorial(scene, camera, game, parts);
}

}  // namespace scenes
