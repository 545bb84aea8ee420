#pragma once
/// What stands at the tunnel's end: the player's digging controls (the dig-mode button and the
/// arrows east, west and south) and the portal a wave's enemies come through. While a portal is
/// open no arrow shows, so the player cannot dig while a wave is coming out.

#include <glm/vec3.hpp>

#include "core/utils_enums.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class BattleParts;
class FOWScript;
class GroundTileScript;

class SpawnPointScript : public engine::Component {
  public:
    enum class PortalState { Growing, Shrinking, None };

    GroundTileScript* CurrentGroundTile = nullptr;
    engine::SpriteRenderer* PortalBlackHole = nullptr;
    engine::ParticleSystem* Portal_Normal = nullptr;
    engine::ParticleSystem* Portal_Boss = nullptr;
    engine::SceneObject* TutorialArrow = nullptr;
    engine::SceneObject* TutorialArrowText = nullptr;
    FOWScript* FOW = nullptr;
    BattleParts* Parts = nullptr;

    Common::Utils::DiggableType eastDiggable = Common::Utils::DiggableType::Blocked;
    Common::Utils::DiggableType westDiggable = Common::Utils::DiggableType::Blocked;
    Common::Utils::DiggableType southDiggable = Common::Utils::DiggableType::Blocked;
    PortalState currentPortalState = PortalState::None;

    /// Raised when a closing portal has vanished.
    engine::Event<> PortalClosed;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetPosition(glm::vec3 position);
    void SetEastDiggable(Common::Utils::DiggableType state);
    void SetWestDiggable(Common::Utils::DiggableType state);
    void SetSouthDiggable(Common::Utils::DiggableType state);
    void ShowDiggableIcons();
    void ShowDigMode();
    void CancelDigMode();
    void HideDiggableIcons();
    void ShowPortal(GroundTileScript* tile);
    void ClosePortal();
    void HandleTutorialArrow();

    float PortalScale() const { return portalScaleCounter; }

  private:
    engine::Routine OpenPortal(GroundTileScript* tile);
    void SetArrow(engine::SpriteRenderer* arrow, Common::Utils::DiggableType state);
    bool AnyArrowShown() const;
    void UpdatePortal();
    void SlideArrows();

    engine::SpriteRenderer* DigModeSprite = nullptr;
    engine::SpriteRenderer* DigEastSprite = nullptr;
    engine::SpriteRenderer* DigWestSprite = nullptr;
    engine::SpriteRenderer* DigSouthSprite = nullptr;
    bool movingDiggableIcons = false;
    float diggableIconsOffset = 40;
    float movementCounter = 0;
    float portalScaleCounter = 1;
};

}  // namespace Mox
