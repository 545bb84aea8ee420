#pragma once
/// The stars of the night sky, shared by the battle's moonlit levels and the menu's night page.
/// They fade in from nothing and out to nothing over about half a second, each star keeping its
/// own brightness.

#include <vector>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

class BackgroundStars : public engine::Component {
  public:
    static constexpr float FadeSpeed = 1.75f;

    std::vector<engine::SpriteRenderer*> Stars;
    std::vector<float> originalAlpha;
    bool fadeIn = false;
    bool fadeOut = false;
    float counter = 0;
    bool visible = true;

    void FadeIn();
    void FadeOut();

    void Start() override;
    void Update() override;

  private:
    void RecordAlpha();
    void SetAlpha(float share);
};
