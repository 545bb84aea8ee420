#pragma once
/// The player's pause of a battle. Pausing stops the level (time stands still, the music is
/// muffled, the ambience and the flying items' loops fall silent) and opens the pause screen;
/// resuming undoes it all. The pause belongs to the player: it lasts while its screen is open,
/// whatever else sets or clears the level's stop meanwhile, so the back key and the Resume
/// button always find it. It also answers the screen's own buttons.

#include <functional>
#include <string_view>

#include "engine/component.h"

namespace Mox {

class PauseScreen;

class BattlePause : public engine::Component {
  public:
    PauseScreen* Screen = nullptr;
    /// Tells the heads-up display to redraw its pause button.
    std::function<void()> PauseButtonChanged;

    /// Refused once the level has ended or while it is already stopped.
    void Pause();
    /// Only while the pause screen is open.
    void Unpause();
    bool IsPaused() const;

    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();

    /// A tap on one of the screen's switches, tip arrows or shared-screen buttons. False for
    /// any other name.
    bool ScreenButton(std::string_view name);
    /// The back key while paused: the encyclopedia or the achievements over the screen close
    /// first; otherwise the battle resumes.
    void HandleBackButton();

  private:
    void ShowAchievements();
};

}  // namespace Mox
