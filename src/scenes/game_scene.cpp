#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/ground/boss_tile_script.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/spawn_point_script.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "scenes/builders.h"

namespace scenes {

void BuildGameScene(engine::Scene& scene) {
    // The camera rides on the rig that scrolls it up and down the shaft.
    auto& rig = scene.Create("CameraController");
    auto& camera = MakeCamera(scene);
    camera.Object().SetParent(&rig);
    auto& scroll = rig.AddComponent<Mox::MouseRts>();
    scroll.ViewCamera = &camera;

    auto& ground = scene.Create("GroundParent");
    ground.SetTag("GroundParent");
    Mox::FOWScript& fog = BuildFog(ground);
    Mox::SpawnPointScript& spawn = BuildSpawnPoint(ground);
    spawn.FOW = &fog;

    auto& controller = scene.Create("Game");
    auto& game = controller.AddComponent<Mox::Game>();
    game.mainCamera = &camera;
    game.cameraScrollScript = &scroll;
    game.spawnPoint = &spawn;
    game.bossTile = &BuildBossCavern(ground);
    game.FOW = &fog;
    game.GroundParentTransform = &ground;
    game.groundTileTemplate = BuildGroundTile;
    game.groundTileSideTemplate = BuildGroundTileSide;
    game.fourStoneMaskTemplate = BuildFourStoneMask;
    BuildHud(scene, camera, game);
    scene.SetController(game);
}

}  // namespace scenes
