#pragma once
/// The thin bar beside a scrolling list that shows how far down the list is; it hides when the
/// whole list fits its window.

#include "engine/component.h"

namespace engine {
class SceneObject;
}

namespace Mox {

class MenuScroll;

class ScrollIndicator : public engine::Component {
  public:
    MenuScroll* Scroll = nullptr;
    engine::SceneObject* Thumb = nullptr;
    /// The track's top and the distance the thumb's centre travels down it.
    float Top = 0;
    float Travel = 0;

    void LateUpdate() override;
};

}  // namespace Mox
