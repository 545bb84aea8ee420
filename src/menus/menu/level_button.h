#pragma once
/// One shield of the level pages: the level's number (or a lock), up to three stars, the map and
/// the relic, drawn from the level's saved record. Back from a level, the button of the level just
/// played first shows the record as it was and then reveals what the run won, one icon after
/// another, each shrinking into place with a burst and a clang; a level made perfect by the run
/// ends with a highlighted shield and a shimmer.
///
/// The builder sets the sprites and the label; the menu binds the record and wires the taps.

#include <string>
#include <vector>

#include "core/level_data.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class LevelButton : public engine::Component {
  public:
    Common::LevelData LevelData;

    engine::SpriteRenderer* ShieldSprite = nullptr;
    engine::TextLabel* LevelNumber = nullptr;
    engine::SpriteRenderer* StarSprite1 = nullptr;
    engine::SpriteRenderer* StarSprite2 = nullptr;
    engine::SpriteRenderer* StarSprite3 = nullptr;
    engine::SpriteRenderer* MapSprite = nullptr;
    engine::SpriteRenderer* RelicSprite = nullptr;
    engine::SpriteRenderer* BackSprite = nullptr;
    engine::SpriteRenderer* ShimmerShield = nullptr;
    /// The bursts played as an icon lands and as the shield lights up.
    std::string StarEffect = "Star_Earned";
    std::string ShieldEffect = "Upgrade_Bought";

    /// Prepared by PrepToAnimateLevelData and waiting for the menu's signal to start.
    bool WaitingToAnimate = false;

    void SetLevelData(const Common::LevelData& data);
    /// Draws the record given, which need not be the one bound.
    void Refresh(const Common::LevelData& data);
    /// Binds newData and shows oldData until the animation reveals the difference.
    void PrepToAnimateLevelData(const Common::LevelData& oldData, const Common::LevelData& newData);
    /// Starts a prepared animation after delay seconds.
    void StartAnimation(float delay);
    bool IsAnimating() const { return animate || !animationList.empty(); }

    void AddSpriteToAnimationList(engine::SpriteRenderer* sprite);
    void ShowShieldEffect(engine::SceneObject& parent);
    void ShowGetStarEffect(engine::SceneObject& parent);

    void Start() override;
    void Update() override;

  private:
    void StepTimer(float dt);
    void FadeIn(float dt);
    void Shimmer(float dt);
    void PlayEffect(engine::SceneObject& parent, const std::string& effect, float z);

    bool animate = false;
    float counter = 0;
    float shimmerCounter = 0;
    bool animateStar1 = false;
    bool animateStar2 = false;
    bool animateStar3 = false;
    bool animateMap = false;
    bool animateRelic = false;
    bool animateShield = false;
    std::vector<engine::SpriteRenderer*> animationList;
};

}  // namespace Mox
