// The item bar, the pause screen and the veils join the battle through its parts.

#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/pause/battle_pause.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "scenes/battle_items_builders.h"

namespace scenes {

void BuildItemsAndPause(engine::Scene& scene, engine::Camera& camera, Mox::Game& game,
                        Mox::GameParts& parts) {
    parts.game = &game;
    parts.itemBar = &BuildItemBar(scene, camera);
    parts.pause = &BuildPauseScreen(camera);
    parts.pause->PauseButtonChanged = [&game] { game.UpdatePauseButtonSprite(); };
    BuildBattleOverlays(camera, parts);
    // Missiles and fireballs fly in the ground's frame, in front of the buildings beside the
    // tunnel and behind the blasts they set off.
    if (game.GroundParentTransform) {
        auto& flights = scene.Create("MissileParent", game.GroundParentTransform);
        flights.SetLocalPosition({0, 0, -1.2f});
        game.MissileParentTransform = &flights;
    }
}

}  // namespace scenes
