#pragma once
/// The window over a lost level: the castle has fallen. It carries the tip line and, when
/// diamonds were dug up before the end, the diamonds badge; the defeat itself was saved when the
/// last castle tower fell.

#include "engine/component.h"

namespace Mox {

class PopupDialog;
class GameOverTip;
class GameOverDiamonds;

class DefeatScreen : public engine::Component {
  public:
    // Set by the scene's builder.
    PopupDialog* PopupScript = nullptr;
    Mox::GameOverTip* GameOverTip = nullptr;
    Mox::GameOverDiamonds* GameOverDiamonds = nullptr;

    void Show(bool animate);
    void Hide(bool animate);
    bool IsActive() const;

    void Start() override;
};

}  // namespace Mox
