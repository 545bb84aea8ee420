#pragma once
/// Fades every sprite and label under its object from one colour to another, at the level's
/// pace, hiding the object at the end when asked: the battle's frost veil uses it.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class FadeAllChildrenScript : public engine::Component {
  public:
    void Fade(glm::vec4 startColor, glm::vec4 endColor, float duration, bool hideAtEnd);
    void SetColor(glm::vec4 colour);
    void Show();
    void Hide();
    bool IsFading() const { return fading; }

    void Awake() override;
    void Update() override;

  private:
    bool fading = false;
    float fadeDuration = 1;
    float fadeCounter = 0;
    bool _hideAtEnd = false;
    glm::vec4 _startColor{1, 1, 1, 1}, _endColor{1, 1, 1, 1}, _currentColor{1, 1, 1, 1};
    // Every sprite, whatever its drawing mode, and every label below the object.
    std::vector<engine::SpriteRenderer*> childSprites;
    std::vector<engine::TextLabel*> childLabels;
};
