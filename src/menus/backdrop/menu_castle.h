#pragma once
/// A castle drawn whole in the menu out of its separate sprites, as it stands in the battle. The
/// castle picker sets one up for the page it shows; an instance told to follow the selection
/// rebuilds itself whenever the player picks another castle.

#include <array>

#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SpriteAnimator;
class SpriteRenderer;
}  // namespace engine

class MenuCastle : public engine::Component {
  public:
    bool AttachToUtilEvents = false;
    engine::SceneObject* CastleParent = nullptr;
    engine::SpriteRenderer* CastleWall = nullptr;
    engine::SpriteRenderer* CastleArch = nullptr;
    engine::SpriteRenderer* CastleGate = nullptr;
    std::array<engine::SceneObject*, 5> TowerLayers{};  // rows 1 to 4 move; entry 0 stays
    std::array<engine::SpriteRenderer*, 10> Towers{};
    std::array<engine::SpriteAnimator*, 10> Flags{};
    engine::ParticleSystem* Castle0_PS = nullptr;
    engine::ParticleSystem* Castle1_PS = nullptr;
    engine::ParticleSystem* Castle2_PS = nullptr;  // the dark fortress and the ice palace

    void SetupCastle(int castleID, bool animate);
    void Show();
    void Hide();

    void Awake() override;
    void Start() override;

  private:
    void SetupTower(int index, engine::SceneObject& parent, const char* spriteName, float towerX);
    void HandleSelectedCastleChanged();
};
