/*
 * Stops and resumes the battle for the player and answers the pause screen's buttons. Pause and
 * Unpause mirror each other across screen sleep, audio, the level's Paused flag, the time scale
 * and the screen. Whether the player has paused is not stored here but read from the open screen.
 * ScreenButton routes taps by name to the toggles, which flip a setting in the player data, redraw
 * the switches, log the new value and then adjust any running audio.
 */
#include "battle/pause/battle_pause.h"

#include <string>

#include "battle/pause/pause_screen.h"
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_analytics.h"
#include "core/utils_persistent.h"
#include "core/utils_setup.h"
#include "core/utils_state.h"
#include "engine/device.h"
#include "engine/time.h"
#include "shell/screens/achievements_screen.h"
#include "shell/screens/help_menu.h"
#include "shell/screens/shared_screens_back_key.h"
#include "shell/services/game_audio_manager.h"
#include "shell/services/social_utils.h"

namespace Mox {

namespace Utils = Common::Utils;
using MenuSound = GameAudioManager::MenuSoundEffect;

namespace {

// Can be null, so callers test it each time.
GameAudioManager* Audio() {
    return Utils::gameAudioManager;
}

void PlayMenuSound(MenuSound sound) {
    if (auto* audio = Audio()) audio->PlayMenuSound(sound);
}

// Logs the value after the change: music just switched off gives "Pause Screen: False" under "Play
// Music".
void LogSetting(std::string_view setting, bool on) {
    Utils::LogEvent("Settings", setting, std::string("Pause Screen: ") + (on ? "True" : "False"), false,
                    true);
}

void AllowScreenSleep(bool allowed) {
    if (auto* device = Utils::Device()) device->SetScreenSleep(allowed);
}

}  // namespace

// Screen must be set before Pause is called, because Unpause acts only when this finds the screen
// open.
bool BattlePause::IsPaused() const {
    return Screen && Screen->IsOpen();
}

// Needs a live gameState. A level already stopped by something else is left alone, so this pause
// never takes over a stop it did not make.
void BattlePause::Pause() {
    auto& level = *Utils::gameState;
    if (level.EndState != Common::GameState::EndGameState::None || level.Paused || IsPaused()) return;
    // Away from the battle the phone may dim and sleep as it would anywhere else.
    AllowScreenSleep(true);
    if (auto* audio = Audio()) {
        audio->EnabledMusicLowPassFilter(true);
        audio->PauseEnvironmentEffects();
    }
    // Both stops are set: scripts such as the flying items test the flag, while the zero scale
    // holds whatever runs on scaled time.
    level.Paused = true;
    engine::Time::SetTimeScale(0);
    if (Screen) Screen->Show(true);
    // Called last, so that the listener sees the flag already changed.
    if (PauseButtonChanged) PauseButtonChanged();
}

void BattlePause::Unpause() {
    if (!IsPaused()) return;
    AllowScreenSleep(false);
    if (auto* audio = Audio()) {
        audio->EnabledMusicLowPassFilter(false);
        audio->UnpauseEnvironmentEffects();
    }
    Utils::gameState->Paused = false;
    // Back to a plain 1, with no earlier scale remembered; the battle's own speed is a separate
    // factor, SpeedModifier.
    engine::Time::SetTimeScale(1);
    // No null test is needed, as IsPaused has already shown that Screen is set.
    Screen->Hide(true);
    if (PauseButtonChanged) PauseButtonChanged();
}

void BattlePause::HandleBackButton() {
    if (SharedScreensTakeBackKey()) return;
    Unpause();
}

// Music resumed from here stays muffled, because the filter set by Pause is lifted only by
// Unpause.
void BattlePause::ToggleMusic() {
    auto* settings = Utils::playerData.get();
    if (!settings) return;
    settings->PlayMusic = !settings->PlayMusic;
    if (Screen) Screen->UpdateSettingSprites();
    LogSetting("Play Music", settings->PlayMusic);
    auto* audio = Audio();
    if (!audio) return;
    // The battle's music starts with its first wave; before that there is nothing to resume.
    if (!settings->PlayMusic)
        audio->PauseMusic();
    else if (Utils::gameState->WaveNumber > 0)
        audio->UnpauseMusic();
}

void BattlePause::ToggleSound() {
    auto* settings = Utils::playerData.get();
    if (!settings) return;
    settings->PlaySounds = !settings->PlaySounds;
    if (Screen) Screen->UpdateSettingSprites();
    LogSetting("Play Sounds", settings->PlaySounds);
    // Switched back on, the ambience waits for the battle to resume.
    if (!settings->PlaySounds)
        if (auto* audio = Audio()) audio->PauseEnvironmentEffects();
}

void BattlePause::ToggleVibrate() {
    auto* settings = Utils::playerData.get();
    if (!settings) return;
    settings->PlayVibrations = !settings->PlayVibrations;
    if (Screen) Screen->UpdateSettingSprites();
    LogSetting("Play Vibrations", settings->PlayVibrations);
}

void BattlePause::ShowAchievements() {
    // A missing service, or one of another type, gives null here and counts as not signed in,
    // which leads to the in-game screen.
    auto* social = dynamic_cast<SocialUtils*>(Utils::socialUtils);
    const bool signedIn = social && social->IsLoggedIntoGameHub();
    Utils::LogEvent("View Game Achievements", "Page Launched", signedIn ? "GameHub" : "In-Game", false, true);
    if (signedIn)
        social->ShowAchievementsUI(false);
    else if (Utils::achievementsScreen)
        Utils::achievementsScreen->Show(true);
}

// Names must match exactly. The buttons that open another screen click first and return early, so
// they skip the small click at the end.
bool BattlePause::ScreenButton(std::string_view name) {
    if (name == "PS_Music") {
        ToggleMusic();
    } else if (name == "PS_Sound") {
        ToggleSound();
    } else if (name == "PS_Vibrate") {
        ToggleVibrate();
    } else if (name == "PS_NextTip") {
        if (Screen) Screen->ShowNextTip();
    } else if (name == "PS_PreviousTip") {
        if (Screen) Screen->ShowPreviousTip();
    } else if (name == "PS_Help") {
        PlayMenuSound(MenuSound::Button);
        if (Utils::helpScreen) Utils::helpScreen->Show(true);
        Utils::LogEvent("Game Encyclopedia", false, true);
        return true;
    } else if (name == "PS_Achievements") {
        PlayMenuSound(MenuSound::Button);
        ShowAchievements();
        return true;
    } else {
        return false;
    }
    // The switches and the page turns click after they have changed.
    PlayMenuSound(MenuSound::ButtonSmall);
    return true;
}

}  // namespace Mox
