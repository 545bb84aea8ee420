#pragma once
/// The castle over the shaft: it shows exactly as many castle towers as the player has lives
/// left, blows up the ones lost and leaves their ruins standing, fades in the ones the repair item
/// rebuilds, puts smoke over the ruins and shows the gates breaking, with the ice palace's slowing
/// fog behind its fallen gate.

#include <array>
#include <vector>

#include "core/managed_collection_pool.h"
#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class CastleHooks;
class GameBackgroundScript;

class CastleScript : public engine::Component {
  public:
    static constexpr int RecycledTowerGold = 150;

    engine::ParticleSystem* CastleGateDestroy = nullptr;   // main gate of castles 0 to 2
    engine::ParticleSystem* CastleGateDestroy2 = nullptr;  // outer gates, and the ice palace's gate
    Mox::Common::TemplateBuilder SlowFogTemplate;
    Mox::Common::TemplateBuilder TowerExplosionTemplate;
    Mox::Common::TemplateBuilder RebuildEffectTemplate;
    GameBackgroundScript* backgroundScript = nullptr;
    engine::SpriteRenderer* Gate = nullptr;
    std::array<engine::SpriteRenderer*, 10> Towers{};
    std::vector<engine::SpriteRenderer*> RebuildingTowers;
    CastleHooks* Hooks = nullptr;

    /// Shows exactly the towers still standing; returns the gold won back for towers lost now.
    int UpdateTowersRemaining(bool animate);
    void DestroyGate();
    void DestroyGate2();

    /// Whether tower number n (1 to 10) smokes once fallen, with that many towers left.
    static bool AllowSmoke(int n, int towersRemaining);
    /// How far above a tower's foot its explosion goes, so that it covers the tower's body.
    static float GetTowerExplosionAdjustment(int castle, int index);

    void Start() override;
    void Update() override;

  private:
    void Rebuild(int index, bool animate);
    int Knock(int index, bool animate);
    void ShowRuin(int index, bool fallen);
    void UpdateSmoke(int index, bool standing);
};
