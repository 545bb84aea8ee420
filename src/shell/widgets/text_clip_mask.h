#pragma once
/// Keeps a text label inside a rectangle of the screen, for texts that scroll under a border.

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class ClipRegion;
class TextLabel;
}  // namespace engine

class TMP_CustomMasking : public engine::Component {
  public:
    bool SetupForLargeBorder = true;
    /// x, y of the lower-left corner, then width and height, in the label's units.
    glm::vec4 worldClipArea{0, 0, 0, 0};

    void SetClipMask();
    void Awake() override;
    /// The game calls this when it comes back from the background.
    void OnEnable() override;

  private:
    engine::TextLabel* label = nullptr;
    engine::ClipRegion* clip = nullptr;
};
