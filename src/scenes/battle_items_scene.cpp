// The item bar, the pause screen and the veils join the battle through its parts, under the
// shared screens.

#include <string>
#include "battle/camera/mouse_rts.h"
#include "battle/game.h"
#include "battle/game_parts.h"
#include "battle/pause/battle_pause.h"

#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "scenes/battle_items_builders.h"
#include "scenes/hud_bars.h"

namespace scenes {

namespace {

/// How far in front of the battle's own screens the shared ones are laid.
constexpr float SharedScreensForward = -100;

// The shared screens' places are made for the menu, whose content lies behind the camera's
// plane; the battle's display, item bar and pause screen lie in front of it. The encyclopedia and
// the achievements open from the pause screen, an unlock notice may come at any time and the
// loading doors close over everything, so their places move forward, keeping their order among
// themselves.
void LaySharedScreensOverTheBattle(engine::Camera& camera) {
    for (engine::SceneObject* child : camera.Object().Children()) {
        const std::string& name = child->Name();
        if (name.rfind("Placeholder_", 0) != 0 && name != "AchievementNoticeHolder") continue;
        glm::vec3 at = child->LocalPosition();
        at.z += SharedScreensForward;
        child->SetLocalPosition(at);
    }
}

}  // namespace

void BuildItemsAndPause(engine::Scene& scene, engine::Camera& camera, Mox::Game& game,
                        Mox::GameParts& parts) {
    parts.game = &game;
    parts.itemBar = &BuildItemBar(scene, camera);
    // A build ring eased into view keeps clear of the bar's top edge.
    if (game.cameraScrollScript)
        game.cameraScrollScript->FootCoveredByBars =
            hud_bars::ItemBarShownCentre + hud_bars::ItemBarSize.y / 2;
    if (game.PowerOrbButton)
        if (auto* orbs = game.PowerOrbButton->Object().Parent()) PlaceOverItemBar(*orbs, *parts.itemBar);
    parts.pause = &BuildPauseScreen(camera);
    parts.pause->PauseButtonChanged = [&game] { game.UpdatePauseButtonSprite(); };
    BuildBattleOverlays(camera, parts);
    LaySharedScreensOverTheBattle(camera);
    // Missiles and fireballs fly in the ground's frame, in front of the buildings beside the
    // tunnel and behind the blasts they set off.
    if (game.GroundParentTransform) {
        auto& flights = scene.Create("MissileParent", game.GroundParentTransform);
        flights.SetLocalPosition({0, 0, -1.2f});
        game.MissileParentTransform = &flights;
    }
}

}  // namespace scenes
