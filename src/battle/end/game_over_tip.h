#pragma once
/// The one line of advice on every end screen. It picks by a fixed order: how to earn the next
/// star, then diamonds for a video when one is ready, then a turn at survival, and otherwise where
/// diamonds come from. A tip with a button names the button, so the controller knows what was
/// offered when it is tapped. After a watched video the line makes way for the diamonds it paid.

#include <string_view>

#include "core/utils_state.h"
#include "engine/component.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace Mox {

class GameOverTip : public engine::Component {
  public:
    using GameOverTipType = Mox::GameOverTipType;

    // Set by the scene's builder.
    engine::TextLabel* TipBody = nullptr;
    engine::TextLabel* TipAdBody = nullptr;
    engine::SceneObject* TipButton = nullptr;
    engine::TextLabel* TipButtonLabel = nullptr;
    engine::SceneObject* VideoDiamondsParent = nullptr;
    engine::TextLabel* VideoDiamondsLabel = nullptr;
    engine::ParticleSystem* Diamonds_PE = nullptr;

    GameOverTipType currentTip = GameOverTipType::None;

    /// starRating is the result's stars, 0 for a defeat, -1 for a survival run.
    static GameOverTipType GetNextTipType(int starRating, bool allowSurvivalTip);
    void ShowTip(int starRating, bool allowSurvivalTip);
    void HideButton();
    void ShowDiamondBonus(int diamonds);

    void Awake() override;
    void Update() override;

  private:
    void ShowNormalTip(std::string_view localiseKey);
    void ShowButtonTip(std::string_view localiseKey, std::string_view buttonName,
                       std::string_view buttonLocaliseKey);

    float growCounter = 0;
    bool animateVideoDiamonds = false;
};

}  // namespace Mox
