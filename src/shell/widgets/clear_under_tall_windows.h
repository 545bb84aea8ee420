#pragma once
/// Puts a part of the scene out of sight while a tall window stands open over it, and back as the
/// window closes. The level pages wear it: on a tall screen a full-height window leaves the top
/// row of shields poking out over its title ribbon, which reads as a fault rather than as the
/// menu behind. Small popups leave the part in place, dimmed around them.

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Mox {

class ClearUnderTallWindows : public engine::Component {
  public:
    /// What is put away; it must not be this component's own object, which keeps watching.
    engine::Handle<engine::SceneObject> Target;
    /// The least window height, in design units, that counts as tall.
    float MinHeight = 600;

    void LateUpdate() override;
};

}  // namespace Mox
