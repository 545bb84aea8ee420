#pragma once
/// The floating label that reports a reward where it was won: an icon and "+12" that rise a
/// little, stay a second and fade. Labels come from the level's pool and go back to it when
/// their fade ends.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class TextEffectScript : public engine::Component {
  public:
    enum class EffectType {
        Gold = 0,
        Crystal,
        Relic,
        Map,
        PowerCyrstal1,
        Diamonds,
        Diamondsx2,
        GoldAndCrystal,
        Text
    };

    // The outlines are the labels' own outlines here, so each part is one label.
    engine::TextLabel* GeneralText = nullptr;
    engine::TextLabel* EffectText = nullptr;
    engine::TextLabel* SubText = nullptr;
    engine::SpriteRenderer* LargeSprite = nullptr;
    engine::SpriteRenderer* EffectSprite = nullptr;
    engine::SpriteRenderer* CrystalSprite = nullptr;
    /// Dark copies of the two small icons just behind them and a little larger: a rim that keeps
    /// an icon apart from a busy picture beneath it, such as the final boss's own crystals.
    engine::SpriteRenderer* EffectSpriteRim = nullptr;
    engine::SpriteRenderer* CrystalSpriteRim = nullptr;

    void Show(EffectType type, int value1, engine::SceneObject& parent, glm::vec3 position,
              bool useZIndex = false);
    void Show(EffectType type, int value1, int value2, engine::SceneObject& parent, glm::vec3 position);
    void Show(EffectType type, int value1, int value2, std::string_view effectText,
              engine::SceneObject& parent, glm::vec3 position, bool useZIndex = false);
    void Hide();
    void HideAll();
    void SetTransparencyColor();
    void SetEffectSprite(std::string_view name);
    void SetLargeSprite(std::string_view name);
    void SetEffectText(std::string_view text);
    void SetGeneralText(std::string_view text);
    void SetCrystalLabel(int value);

    float Alpha() const { return transparencyColor.a; }

    void Awake() override;
    void Update() override;

  private:
    glm::vec4 transparencyColor{1, 1, 1, 1};
    glm::vec3 endPosition{0, 0, 0};
    float fadeEffectWaitTime = 1;
    float fadeEffectTime = 1.5f;
    bool shown = false;
};

}  // namespace Mox
