#pragma once
/// The settings window of the menu: sound, music and vibration, the ten languages (each button
/// shows its language's own name in its own script), and the reset of the campaign progress
/// behind a question. Two more toggles (video offers, rich effects) exist but stay hidden; their
/// flags keep their values. Closing the window saves 0.3 s later.
///
/// The builder sets every reference; the screen wires its buttons (tag "SettingsButton") itself.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class Button;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Mox {

class PopupDialog;

class SettingsScreen : public engine::Component {
  public:
    static constexpr int LanguageSlots = 12;

    float zIndex = 0;
    PopupDialog* popupScript = nullptr;
    PopupDialog* resetScreen = nullptr;
    engine::SpriteRenderer* SoundSprite = nullptr;
    engine::SpriteRenderer* MusicSprite = nullptr;
    engine::SpriteRenderer* VibrateSprite = nullptr;
    engine::SceneObject* VideoAdToggleButton = nullptr;
    engine::SceneObject* EffectsToggleButton = nullptr;
    engine::SceneObject* CheckedSprite_VideoAds = nullptr;
    engine::SceneObject* CheckedSprite_Effects = nullptr;
    /// The language buttons' faces; unused slots stay empty.
    std::array<engine::SpriteRenderer*, LanguageSlots> LanguageButtons{};
    /// Every button of the window and of the reset question; the builder lists them.
    std::vector<engine::Button*> Buttons;

    void Show(bool animate);
    void Hide(bool animate);
    /// Closes the reset question, else the window; false when neither was open.
    bool HandleBackButton();
    bool IsOpen() const;
    void HandleButtonPressedEvent(engine::Button& source);

    void SetupToggleButtons();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void ToggleVideoAds();
    void ToggleEffects();
    void SetLanguage(engine::Button& button, std::string_view language);
    void UntoggleLanguageButtons();
    void SetInitialLanguageHighlight();
    /// The object name of a language's button ("Settings_Language_German").
    static std::string LanguageButtonName(std::string_view language);
    /// Starts the campaign over: a new progress record, saved at once, and back to the splash.
    void ResetProgress();

    void Awake() override;
    void Start() override;

  private:
    std::string languageOnOpen;
};

}  // namespace Mox
