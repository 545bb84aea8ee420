#include "battle/ground/ground_tile_side_script.h"

#include <string>

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"

namespace Mox {

void GroundTileSideScript::AddSprite(const char* name, const std::string& sprite, float x, float y, float z) {
    auto& child = Object().GetScene().Create(name, &Object());
    child.SetLocalPosition({x, y, z});
    child.AddComponent<engine::SpriteRenderer>(sprite);
}

void GroundTileSideScript::Setup(bool isLeft, bool showDirt, bool isLight, bool isStone, bool isLava,
                                 bool isStoneOrLavaUnderneath, int y) {
    const std::string suffix = isLight ? "02" : "01";
    const std::string side = isLeft ? "LHS-" : "RHS-";
    const float edge = isLeft ? -50.0f : 50.0f;
    AddSprite("Boundary", "Dirt_Boundary-" + side + suffix, edge, 0, 0);
    // Stone stands proud of the wall, so only soft ground takes the wall's shadow.
    if (!isStone && !isLava)
        AddSprite(isLeft ? "BoundaryShadowTest" : "BoundaryShadow", "Dirt_Boundary-Shadow-" + side + suffix,
                  edge, 0, -0.005f);
    if (!showDirt) return;
    // Earth fills the outer column; a stone or lava block sits in it, so the sky never shows
    // through the gaps around the block.
    AddSprite("Dirt", std::string("Dirt_Dirt-") + (isLight ? "L" : "D"), 0, 0, 0);
    if (!isStone && !isLava) return;
    AddSprite("Stone", isStone ? "Dirt_Stone-01" : "Dirt_Stone-Lava-01", 0, 0, y * 0.0001f - 0.01f);
    if (isStoneOrLavaUnderneath) return;
    AddSprite("StoneMask", std::string("Dirt_Mask-Stone-") + (isLight ? "D" : "L"), 0, -40, -0.004f);
    AddSprite("StoneShadow", "Dirt_Stone-Side-Shadow-" + suffix, 0, 0, -0.011f);
}

}  // namespace Mox
