#pragma once
/// Fades a group of sprites and texts out while a window opens over them and back in as it
/// closes, following the window's growth. The menu's counters wear it: they sit at the screen's
/// top, where a tall window's title ribbon would otherwise leave bits of them showing beside it.

#include <vector>

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class FadeUnderWindows : public engine::Component {
  public:
    void Start() override;
    void LateUpdate() override;

  private:
    void Apply(float visibility);

    struct SpritePart {
        engine::SpriteRenderer* sprite;
        float alpha;
    };
    struct LabelPart {
        engine::TextLabel* label;
        glm::vec4 alphas;  // text, outline, shadow
    };
    std::vector<SpritePart> sprites;
    std::vector<LabelPart> labels;
    float shown = 1;
};

}  // namespace Mox
