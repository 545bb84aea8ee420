#include "battle/game.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/items/missile_script.h"
#include "engine/scene_object.h"

namespace Mox {

MissileScript* Game::LaunchMissile(Common::Utils::MissileType type, engine::SceneObject& parent,
                                   engine::SceneObject* effectsParent) {
    const GroundTileScript* entry = GetTile(2, 0);
    if (!missileTemplate || entry == nullptr) return nullptr;
    MissileScript& missile = missileTemplate(parent);
    missile.Activate(type, parent, entry->Object().LocalPosition(), effectsParent);
    return &missile;
}

}  // namespace Mox
