#pragma once
/// The information window: the game's version and install number, credits that scroll by
/// themselves, a rate button and the links to the studio's pages. No button of the game opens it
/// at present; it is kept ready behind the title.
///
/// The builder sets the window, the credits' scroller and the two labels, and tags the window's
/// buttons "InfoButton".

#include "engine/component.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace Mox {

class MenuScroll;
class PopupDialog;

class InfoScreen : public engine::Component {
  public:
    PopupDialog* popupScript = nullptr;
    MenuScroll* menuScroll = nullptr;
    engine::TextLabel* InstallID = nullptr;
    engine::TextLabel* VersionLabel = nullptr;

    /// Opens with the credits back at their top and scrolling.
    void Show(bool animate);
    void Hide(bool animate);
    /// Closes the window when it is open; false when there was nothing to close.
    bool HandleBackButton();
    bool IsOpen() const;
    void HandleButtonPressedEvent(engine::Button& source);

    void Awake() override;
    void Start() override;
};

}  // namespace Mox
