#pragma once
/// The path drawn between two nodes of an upgrade tree: gold once both ends are owned, red while
/// both are marked to be undone together, plain otherwise.

#include <glm/vec4.hpp>

#include "engine/component.h"

namespace engine {
class SpriteRenderer;
}

namespace Mox {

class SkillButton;

class SkillButtonLine : public engine::Component {
  public:
    engine::SpriteRenderer* LineSprite = nullptr;
    /// A stretched line, for looks drawn that way; either may be absent.
    engine::SpriteRenderer* LineSlicedSprite = nullptr;
    SkillButton* SkillButton1 = nullptr;
    SkillButton* SkillButton2 = nullptr;

    void UpdateColor();
    void SetColor(glm::vec4 colour);
};

}  // namespace Mox
