#pragma once
/// The tutorial's screens over the battle, one at a time: dialogs that dim the battle and stop it
/// once they have grown, small hints over the playfield or beside the resource bar and the item
/// bar that leave it running, and the card of an enemy met for the first time. Each screen grows
/// from nothing when shown and shrinks away when closed; showing another replaces it at once.
/// The steps of the lessons decide what shows when (LevelTutorial).
///
/// The popup only ever undoes a stop it made itself: a hint or a close never restarts a battle
/// that the pause screen holds.

#include <array>
#include <functional>

#include "battle/tutorial/tutorial_screen.h"
#include "engine/component.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class BuildMenu;
class HelpCardScript;

class TutorialPopup : public engine::Component {
  public:
    using Template = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

    // Set by the scene's builder.
    /// The frames of the dialogs and of the large dialogs; a screen's content goes inside.
    engine::SceneObject* Background_XL1 = nullptr;
    engine::SceneObject* Background_XL2 = nullptr;
    /// Holders of the notes over the playfield, at the top and the bottom of the view. A note
    /// stands in the half away from the open build ring, or else from the tutorial's arrow, so
    /// that it never hides what the player is about to tap.
    engine::SceneObject* FieldHintTop = nullptr;
    engine::SceneObject* FieldHintBottom = nullptr;
    engine::SceneObject* TutorialArrow = nullptr;
    /// The build ring. The notes by the bars step aside while it is open, since it may reach under
    /// them.
    BuildMenu* BuildRing = nullptr;
    /// Holders that ride with the item bar and the resource bar.
    engine::SceneObject* ItemBarTutorialParent = nullptr;
    engine::SceneObject* ResourceBarTutorialParent = nullptr;
    /// The dialogs' buttons, named "TutorialCloseButton".
    engine::SceneObject* CloseButton_XL1 = nullptr;
    engine::SceneObject* CloseButton_XL2 = nullptr;
    /// What each screen shows, made afresh each time it opens.
    std::array<Template, TutorialScreenCount> Templates;
    /// The enemy card's window, kept for the whole level, and its card.
    engine::SceneObject* NewEnemy = nullptr;
    HelpCardScript* NewEnemyHeldCard = nullptr;
    /// The dimming layer behind the dialogs; it also stops taps reaching the battle.
    engine::SpriteRenderer* TutorialScreenBackground = nullptr;

    TutorialScreen CurrentTutorialScreen = TutorialScreen::None;

    void ShowScreen(TutorialScreen screen, float delay = 0);
    /// Shrinks the present screen away and lets the battle run again if this popup stopped it.
    void Close();
    /// True while any screen is on show or shrinking away.
    bool IsShowing() const;
    /// True from the moment a dialog or the enemy card opens until it has shrunk away.
    bool DialogShowing() const { return dimming && IsShowing(); }
    /// True while a dialog of this popup holds the battle stopped.
    bool StoppedBattle() const { return stoppedBattle; }
    /// How far the present screen has grown, 0 to 1.
    float Scale() const { return scale; }

    void Start() override;
    void Update() override;

  private:
    /// The screen's card or hint, made from its template under its layer (the enemy card is
    /// shown, not made); none when the screen has no picture.
    void MakeScreenObject(TutorialScreen screen, const TutorialScreenInfo& info);
    /// Starts the card or hint growing from nothing, dimming the battle behind a dialog.
    void GrowIn(const TutorialScreenInfo& info);
    void HideAll();
    void Hide();
    void DestroyAnimatingObject();
    void StopBattle();
    void ResumeBattle();
    engine::SceneObject* ParentFor(TutorialKind kind) const;
    engine::SceneObject* FieldHintHolder() const;
    void KeepFieldHintClear();
    void KeepBarHintClearOfRing();
    bool RingOpen() const;
    void SetDimming(float alpha);

    engine::SceneObject* AnimatingObject = nullptr;
    /// What AnimatingObject is. It outlives CurrentTutorialScreen, which a close clears while the
    /// screen still shrinks, and only a field hint may change holders.
    TutorialKind animatingKind = TutorialKind::FieldHint;
    engine::SceneObject* AnimatingBackground = nullptr;
    bool dimming = false;
    bool Animating = false;
    bool Growing = false;
    bool stoppedBattle = false;
    float scale = 0;
    float scaleSpeed = 2;
    float showDelay = 0;
};

}  // namespace Mox
