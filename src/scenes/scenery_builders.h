#pragma once
// Builders of the castle, the battle's scenery around it, and the menu's backdrop and castle.

namespace engine {
class SceneObject;
}

class CastleCamera;
class CastleHooks;
class CastleScript;
class GameBackgroundScript;
class MenuCastle;
class WeatherScript;

namespace scenes {

/// Where the castle stands in the battle: the ground line under its gate.
inline constexpr float CastleGroundY = 192;

struct BattleScenery {
    GameBackgroundScript* background = nullptr;
    CastleScript* castle = nullptr;
    engine::SceneObject* sheep = nullptr;
};

/// The scenery, the castle and the figures by it, under parent (the battle's world, whose
/// origin the ground grid shares). The controller calls background->SetupCastle when the level
/// starts; hooks may be null.
BattleScenery BuildBattleScenery(engine::SceneObject& parent, CastleHooks* hooks);

/// The menu's backdrop with its six looks and the distant castle, filling any screen shape.
WeatherScript& BuildMenuBackdrop(engine::SceneObject& parent);

/// A whole castle for the menu, its gate's ground line at parent's origin.
MenuCastle& BuildMenuCastle(engine::SceneObject& parent, bool followSelection);

}  // namespace scenes
