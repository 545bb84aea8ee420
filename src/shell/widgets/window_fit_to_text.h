#pragma once
/// Cuts a window's height to the words it holds: its title ribbon at the top, the text under it
/// and a button at the bottom, each a fixed room apart. A window whose text changes (another
/// page of a lesson, another language) grows or shrinks with it, so that no empty band is left
/// between the title and a short text.

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class WindowFitToText : public engine::Component {
  public:
    engine::Handle<engine::SpriteRenderer> Window;  // the window's sliced picture, centred on 0
    engine::Handle<engine::TextLabel> Text;
    engine::Handle<engine::SceneObject> Title;   // hangs from the window's top edge
    engine::Handle<engine::SceneObject> Button;  // stands on the window's bottom edge
    float TitleBelowTop = 6;                     // the title's anchor under the top edge
    float TextBelowTop = 60;                     // from the top edge to the text's first line
    float TextAboveButton = 30;                  // from the text's last line to the button's top
    float ButtonHalfHeight = 40;
    float ButtonAboveBottom = 25;  // from the button's bottom to the window's bottom edge
    float MinTextHeight = 0;

    /// The window's height for a text of this height.
    float HeightFor(float textHeight) const;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

  private:
    void Fit();
    float fittedFor = -1;
};

}  // namespace Mox
