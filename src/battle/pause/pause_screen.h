#pragma once
/// The window over a paused battle: the game's tips, one page at a time, the switches for music,
/// sounds and vibration, and the buttons to resume, restart, leave for the menu, or open the
/// encyclopedia and the achievements. It only shows; `BattlePause` decides what its buttons do.

#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace Mox {

class PopupDialog;

class PauseScreen : public engine::Component {
  public:
    // Set by the scene's builder.
    PopupDialog* PopupScript = nullptr;
    engine::SpriteRenderer* SoundSprite = nullptr;
    engine::SpriteRenderer* MusicSprite = nullptr;
    engine::SpriteRenderer* VibrateSprite = nullptr;
    engine::TextLabel* TipTitle = nullptr;
    engine::TextLabel* TipText = nullptr;
    /// Everything on the window that can be tapped. The battle picks its taps itself, so while
    /// the encyclopedia or the achievements lie over the window these are put away, or a tap on
    /// those screens would also land on the buttons beneath.
    engine::SceneObject* Buttons = nullptr;

    void Show(bool animate);
    void Hide(bool animate);
    bool IsOpen() const { return open; }

    void UpdateTipText();
    void ShowNextTip();
    void ShowPreviousTip();
    void UpdateSettingSprites();

    void Start() override;
    void Update() override;

  private:
    bool open = false;
};

}  // namespace Mox
