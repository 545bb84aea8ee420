#include <utility>

#include "battle/ground/boss_tile_script.h"
#include "battle/ground/fow_script.h"
#include "battle/ground/ground_tile_script.h"
#include "battle/ground/ground_tile_side_script.h"
#include "battle/ground/spawn_point_script.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/sprite_renderer.h"
#include "scenes/builders.h"
#include "scenes/kit.h"

namespace scenes {

namespace {

/// A particle effect that waits to be played, drawn just in front of its parent.
engine::ParticleSystem& Effect(engine::SceneObject& parent, const char* name, const char* effect) {
    auto& object = parent.GetScene().Create(name, &parent);
    object.SetLocalPosition({0, 0, -0.5f});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.PlayOnEnable = false;
    particles.UseEffect(effect);
    return particles;
}

}  // namespace

Mox::GroundTileScript& BuildGroundTile(engine::SceneObject& parent) {
    auto& tile = parent.GetScene().Create("GroundTile", &parent);
    tile.SetLayer(engine::Layers::Get("GroundTiles"));
    tile.AddComponent<engine::BoxCollider>(glm::vec2{100, 100});
    auto& script = tile.AddComponent<Mox::GroundTileScript>();
    script.GroundSprite = &kit::Picture(tile, "GroundSprite", "Dirt_Dirt-L");
    return script;
}

Mox::GroundTileSideScript& BuildGroundTileSide(engine::SceneObject& parent) {
    auto& side = parent.GetScene().Create("GroundTileSide", &parent);
    return side.AddComponent<Mox::GroundTileSideScript>();
}

engine::SceneObject& BuildFourStoneMask(engine::SceneObject& parent) {
    return kit::Picture(parent, "FourStoneMask", "Dirt_Mask-Stone-Four").Object();
}

Mox::BossTileScript& BuildBossCavern(engine::SceneObject& parent) {
    auto& cavern = parent.GetScene().Create("BossTile", &parent);
    cavern.SetTag("BossTile");
    auto& script = cavern.AddComponent<Mox::BossTileScript>();
    // The cavern's bands lie behind everything, as the dug tunnel's walls do.
    auto band = [&](const char* name, const char* sprite, float y) {
        return &kit::Picture(cavern, name, sprite, {0, y}, 9.8f).Object();
    };
    script.BackgroundRow0_Dark = band("BackgroundRow0_Dark", "Dirt_Cavern-Back-D", 100);
    script.BackgroundRow1_Light = band("BackgroundRow1_Light", "Dirt_Cavern-Back-L", 0);
    script.BackgroundRow2_Dark = band("BackgroundRow2_Dark", "Dirt_Cavern-Back-D", -100);
    script.BackgroundRow3_Light = band("BackgroundRow3_Light", "Dirt_Cavern-Back-L", -200);
    // The wall goes on down to the lowest view of the shaft, each further band riding on the band
    // of its shade so that they all move together with the row's parity.
    for (auto* shade : {script.BackgroundRow2_Dark, script.BackgroundRow3_Light}) {
        const char* sprite =
            shade == script.BackgroundRow2_Dark ? "Dirt_Cavern-Back-D" : "Dirt_Cavern-Back-L";
        kit::Picture(*shade, "BackgroundDeeper", sprite, {0, -200});
        kit::Picture(*shade, "BackgroundDeepest", sprite, {0, -400});
    }
    kit::Picture(cavern, "Floor", "Dirt_Cavern-Floor", {0, -690}, 9.7f);
    // The roof hangs from the last ground row's lower edge.
    constexpr const char* Pieces[] = {"Roof00", "Roof01", "Roof02", "Roof03", "Roof04"};
    for (int column = 0; column < 5; ++column)
        script.Roof[column] =
            &kit::Picture(cavern, Pieces[column], "Dirt_Cavern-Dirt-Top-D", {100.0f * column - 200, 150})
                 .Object();
    kit::Picture(cavern, "RoofLeft", "Dirt_Cavern-Dirt-Top-D", {-300, 150});
    kit::Picture(cavern, "RoofRight", "Dirt_Cavern-Dirt-Top-D", {300, 150});
    script.DugSprite = &kit::Picture(cavern, "Opening", "Dirt_Cavern-Opening-D", {0, 150}, -0.001f);
    // Fog hangs in the cavern's mouth on each side until the shaft breaks in: a still bank with
    // cold fog drifting over it.
    for (const auto& [name, x] : {std::pair{"BossFogLeft", -190.0f}, std::pair{"BossFogRight", 190.0f}}) {
        auto& fog = cavern.GetScene().Create(name, &cavern);
        fog.SetLocalPosition({x, 40, -0.5f});
        kit::Picture(fog, "Bank", "Game_Portal_Mist", {0, 0}, 0.01f);
        fog.AddComponent<engine::ParticleSystem>().UseEffect("BossFog");
    }
    return script;
}

Mox::FOWScript& BuildFog(engine::SceneObject& parent) {
    auto& fog = parent.GetScene().Create("FOW", &parent);
    fog.SetTag("FOW");
    fog.SetLocalPosition({0, 0, -2});
    auto& script = fog.AddComponent<Mox::FOWScript>();
    // Both layers reach far below the deepest shaft, so their bottoms are never seen. A sliced
    // sprite keeps its pivot's share of the height, so each is moved to keep its top where the
    // art puts it: the crust 48 units above the fog's point, the veil 30.
    constexpr float Depth = 3000;
    auto layer = [&](const char* name, const char* sprite, float top, float boxHeight, float z) {
        auto& picture = kit::Picture(fog, name, sprite, {0, top - top / boxHeight * Depth}, z);
        picture.Mode = engine::SpriteMode::Sliced;
        picture.Size = {720, Depth};
        return &picture;
    };
    script.Overlay_Ice = layer("Overlay_Ice", "Effects_FOW-Ice", 48, 148, -0.01f);
    script.Overlay_Mid = layer("Overlay_Mid", "Effects_FOW-Dim", 30, 130, -0.02f);
    script.Overlay_Mid->Color = {1, 1, 1, script.midAlpha};
    // The mist round a portal under the fog: a bank of it, with more curling about, which starts
    // each time the portal opens.
    script.IceFogPortal = &fog.GetScene().Create("IceFogPortal", &fog);
    script.IceFogPortal->SetLocalPosition({0, -20, -0.02f});
    kit::Picture(*script.IceFogPortal, "Bank", "Game_Portal_Mist", {0, 0}, 0.001f);
    script.IceFogPortal->AddComponent<engine::ParticleSystem>().UseEffect("IceFog_Portal");
    script.IceFogPortal->SetActive(false);
    script.IceDustEffectSmall = &Effect(fog, "IceDustEffectSmall", "Ground_IceBurst_Small");
    script.IceDustEffectLarge = &Effect(fog, "IceDustEffectLarge", "Ground_IceBurst_Large");
    return script;
}

Mox::SpawnPointScript& BuildSpawnPoint(engine::SceneObject& parent) {
    auto& point = parent.GetScene().Create("SpawnPoint", &parent);
    point.SetTag("SpawnPoint");
    point.SetLocalPosition({0, 0, -5});
    const int buttons = engine::Layers::Get("GameButton");
    auto control = [&](const char* name, const char* sprite, float degrees, float radius) {
        auto& picture = kit::Picture(point, name, sprite);
        picture.Object().SetLocalRotation(degrees);
        picture.Object().SetLayer(buttons);
        picture.Object().AddComponent<engine::CircleCollider>(radius);
        return &picture;
    };
    // The arrows are drawn pointing east and turned to their sides.
    control("DigModeButton", "Game_HUD_DigMode", 0, 32);
    control("DigEastButton", "Game_HUD_Shovel_Red", 0, 28);
    control("DigWestButton", "Game_HUD_Shovel_Red", 180, 28);
    control("DigSouthButton", "Game_HUD_Shovel_Red", -90, 28);
    auto& script = point.AddComponent<Mox::SpawnPointScript>();
    script.PortalBlackHole = &kit::Picture(point, "PortalBlackHole", "Effects_Portal", {0, 0}, 1);
    script.PortalBlackHole->Object().SetActive(false);
    // The final wave's portal burns hotter than a wave's, and is larger.
    script.Portal_Normal = &Effect(point, "Portal_Normal", "Portal_Normal");
    script.Portal_Boss = &Effect(point, "Portal_Boss", "Portal_Boss");
    script.Portal_Boss->Settings.radius *= 1.25f;
    return script;
}

}  // namespace scenes
