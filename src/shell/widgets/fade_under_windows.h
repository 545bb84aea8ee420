#pragma once
/// Fades a group of sprites and texts out while a window opens over them and back in as it
/// closes, following the window's growth. The menu's counters wear it: they sit at the screen's
/// top, where a tall window's title ribbon would otherwise leave bits of them showing beside it.

#include <vector>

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

    template <typename Part>
    struct Faded {
        Part* part;
        float alpha;
    };
    // A label draws its rim and shadow at its text's alpha, so scaling the text's alone fades all
    // three together.
    std::vector<Faded<engine::SpriteRenderer>> sprites;
    std::vector<Faded<engine::TextLabel>> labels;
    float shown = 1;
};

}  // namespace Mox
