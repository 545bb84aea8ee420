#pragma once
/// Gives a text label the size and colour of its class in the current language. English texts
/// are short enough for the large play button and smaller body text; every other language gets
/// one middle size, so that longer words still fit.

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class TextLabel;
}

namespace Mox {

class FontGroup : public engine::Component {
  public:
    enum class FontClass { BodyText, Button, PlayButton };
    enum class FontColor { White, DarkGrey };

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefreshFontGroup();
    void ChangeFontSettings(float size, FontColor color);
    void HandleOnLocalizeEvent();

    FontClass Class = FontClass::BodyText;

  private:
    engine::Subscription languageChanged;
};

}  // namespace Mox
