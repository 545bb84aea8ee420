#pragma once
/// The scenery above the shaft and the castle standing in it. It builds the chosen castle out of
/// its sprites, puts a smoke plume ready over every castle tower, and dresses the scenery in the
/// chapter's look: its sprites, weather, light on the castle, flag speed and, on moonlit levels,
/// stars. Clouds drift across in game time. The jeweller and the sheep stand beside the castle.

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "core/managed_collection_pool.h"
#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine

class CastleCamera;

class GameBackgroundScript : public engine::Component {
  public:
    static constexpr int ChapterCount = 6;
    static constexpr float CloudWrapX = 800;

    // The castle.
    engine::SpriteRenderer* CastleWall = nullptr;
    engine::SpriteRenderer* CastleArch = nullptr;
    engine::SpriteRenderer* CastleGate = nullptr;
    std::array<engine::SceneObject*, 5> TowerLayers{};  // rows 1 to 4; entry 0 is unused
    std::array<engine::SpriteRenderer*, 10> TintSprites{};
    std::array<engine::SpriteRenderer*, 10> Ruins{};  // each tower's stump, shown once it falls
    std::array<engine::SpriteAnimator*, 10> Flags{};
    std::array<engine::SceneObject*, 10> SmokeParents{};
    std::vector<engine::ParticleSystem*> TowerSmokeEffects;
    Mox::Common::TemplateBuilder SmokeTemplate;
    Mox::Common::TemplateBuilder WindySmokeTemplate;

    // The scenery.
    Mox::Common::TemplateBuilder StarsTemplate;
    std::array<engine::ParticleSystem*, ChapterCount> ChapterEffects{};
    engine::SpriteRenderer* Sky = nullptr;
    std::vector<engine::SpriteRenderer*> SwitchSprites;
    engine::SceneObject* Jeweller = nullptr;
    engine::SceneObject* Sheep = nullptr;
    engine::SceneObject* CloudGroup1 = nullptr;
    engine::SceneObject* CloudGroup2 = nullptr;
    glm::vec3 CloudVector{0, 0, 0};

    /// Survival is chapter 0; the campaign's chapters are 1 to 4 and the bonus levels 5.
    static int ChapterOfLevel(int levelNumber);
    /// The sky's height for a screen of that shape (longer side over shorter).
    static float SkyHeightFor(double screenRatio);

    void SetupCastle(int castleID, CastleCamera* cameraScript);
    void UpdateSprites(int levelNumber);
    void SetFlagFPS(float fps);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void SetupTower(int index, engine::SceneObject& parent, const char* spriteName, float towerX);
    void MakeSmokeEffects();
    void MoveClouds(float step);
    engine::SceneObject* stars = nullptr;
};
