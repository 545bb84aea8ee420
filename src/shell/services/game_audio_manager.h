#pragma once
/// The one player of all the game's sound: the music with its low-pass filter, the ambience of
/// the level's chapter whose filter closes as the camera goes deeper, the interface and battle
/// effects, and the three sounds that last while something is in flight or counting. It lives
/// in the persistent set, so the music carries on across scenes; every screen reaches it through
/// Utils::gameAudioManager.

#include <memory>
#include <string_view>
#include <vector>

#include "core/utils_enums.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/random.h"
#include "engine/routine.h"

namespace Mox {

class GameAudioManager : public engine::Component {
  public:
    enum class MusicTrack { None = 0, Menu, Game, FinalWave, Victory, Defeat, Credits };
    enum class MenuSoundEffect {
        LoadingWoosh = 0,
        LoadingClang,
        GetDiamonds,
        LevelButtonShield,
        Upgrade,
        Button,
        ButtonSmall,
        ButtonTab,
        ButtonLink,
        ButtonPage,
        WindowOpen,
        WindowClose,
        SurvivalScore,
        Notification
    };
    enum class GameSoundEffect {
        Dig = 0,
        Dig_Ice,
        Dig_Tunnel,
        GateExplosion,
        CastleExplosion,
        DefenseTowerExplosion,
        Sell,
        PlaceTower,
        Upgrade,
        Splash,
        Burn,
        Trap_Click,
        IceShatter,
        WaveTextWhoosh,
        PortalOpen,
        PortalClose,
        ArmourDrop,
        Trap_Damage,
        Trap_Freeze,
        Trap_Acid,
        Trap_Sticky,
        Item_Repair,
        Item_Treasure,
        Item_Freeze,
        Enemy_SpeedUp,
        Enemy_SpawnIceBolt,
        Enemy_DestoryTower,
        Sheep
    };

    /// Takes its channels from the audio service: one stream each for music and ambience, one
    /// source per single effect and a few per pool. Called once by the persistent set's builder.
    void Setup(engine::Audio& audio);

    // Music.
    void PlayMusic(MusicTrack track);
    void PrepareMusic(MusicTrack track);
    void FadeOutMusic(float fadeSpeed);
    void PauseMusic();
    void UnpauseMusic();
    void PauseMusicOnAppExit();
    void UnpauseMusicOnAppEntry();
    /// To be started by the caller on its own object: waits scaled seconds, then UnpauseMusic.
    engine::Routine UnpauseMusicDelayed(float delay);
    void EnabledMusicLowPassFilter(bool enable);

    // Ambience.
    void PlayEnvironmentSound(int levelNumber);
    void FadeEnvironmentSound();
    void PauseEnvironmentEffects();
    void UnpauseEnvironmentEffects();
    /// y is the battle camera's height: 0 at the surface, negative below.
    void AdjustEnvironmentEffect(float y);
    void StopEnvironmentEffects();

    // Effects.
    void PlayMenuSound(MenuSoundEffect effect);
    void PlayGameSound(GameSoundEffect effect);
    void PlayEnemyKilledSound(Mox::Common::Utils::EnemyType enemyType, int level);
    void PlayTowerAttackSound(Mox::Common::Utils::TowerType towerType);
    void PlayTowerShockAttackSound();
    void PlayMissileTravellingSound();
    void StopMissileTravellingSound(bool forceStop);
    void PlayFireballTravellingSound();
    void StopFireballTravellingSound(bool forceStop);
    void PlaySurvivalScoreSound();
    void StopSurvivalScoreSound();
    void ForceStopLoopingSounds();

    static float GetMaxMusicVolume(MusicTrack track);

    // What the screens and the tests may look at.
    const engine::AudioStream* Music() const { return MUSIC.get(); }
    const engine::AudioStream* Environment() const { return ENVIRONEMENT.get(); }
    float MaxEnvironmentVolume() const { return maxEnvironmentVolume; }
    int ActiveMissileCount() const { return activeMissileCount; }
    /// The source that the last effect played on, or null.
    const engine::AudioSource* LastPlayed() const { return lastPlayed; }

    void Update() override;

    /// A value drawn afresh at each play: `from`, or up to `hundredths` hundredths above it.
    struct Spread {
        float from;
        int hundredths;
    };

  private:
    struct Pool {
        std::vector<std::unique_ptr<engine::AudioSource>> sources;
        int index = 0;
    };
    using Source = std::unique_ptr<engine::AudioSource>;

    void LoadAndPlayMusicTrack(MusicTrack track, bool autoStart);
    bool GameSoundsAllowed() const;
    float Draw(Spread spread);
    /// At the recorded pitch, from the start or from `startAt` seconds in.
    void Play(const Source& source, float startAt = -1);
    void PlayVaried(const Source& source, Spread pitch);
    /// The pool's next source; a volume spread from below 0 leaves its volume as it is.
    void PlayPool(Pool& pool, Spread pitch, Spread volume = {-1, 0});
    void PlaySplashSound();
    void PlayBurnSound();
    void PlayTrapExplosionSound();
    void PlayTrapFreezeSound();
    void PlayStoneExplosionSound();
    void PlayBigKillSound();
    void PlayTowerSound(Pool& pool);
    void PlayTowerSoundWithVolume(Pool& pool, float volume);

    engine::Audio* audio = nullptr;
    std::unique_ptr<engine::AudioStream> MUSIC;
    std::unique_ptr<engine::AudioStream> ENVIRONEMENT;
    Source MENU_LoadingWhoosh, MENU_LoadingClang, MENU_GetDiamonds;
    Source SE_UI_Button, SE_UI_Button_Light, SE_UI_Click, SE_UI_Page, SE_UI_Window_Open, SE_UI_Window_Close;
    Source SE_Dig, SE_Dig_Ice, SE_Dig_Tunnel, SE_Sell, SE_PlaceTower, SE_Upgrade, SE_IceShatter,
        SE_WaveTextWhoosh;
    Pool SE_EnemyKilledEffects, SE_EnemyBigKilledEffects, SE_CastleExplosionEffects, SE_SplashEffects,
        SE_BurnEffects;
    Pool TOWER_Ice, TOWER_Fire, TOWER_Lightning, TOWER_Earth, TOWER_Shock, TOWER_Rapid;
    Source ENEMY_Armour, ENEMY_DestroyTower, ENEMY_SpawnIceBolt, ENEMY_SpeedUp, TRAP_Click;
    Pool TRAP_Damage, TRAP_Freeze;
    Source TRAP_Acid, TRAP_Sticky, ITEM_Freeze;
    Source ITEM_MissileTravelling;
    int activeMissileCount = 0;
    Source ITEM_FireballTravelling;
    int activeFireballCount = 0;
    Source SE_SurvivalScore;
    // The same tick played once, as a menu sound: a source's loop flag holds for as long as it
    // plays, so the single tick cannot borrow the looping one.
    Source SE_SurvivalScoreOnce;
    Source SE_PortalOpen, SE_PortalClose, SE_Notification, SE_Sheep;

    bool fadeTrack = false;
    float fadeTrackSpeed = 1;
    MusicTrack nextTrack = MusicTrack::None;
    bool nextTrackAutoStart = true;
    bool fadeEnvironmentSound = false;
    float maxMusicVolume = 0.4f;
    float maxEnvironmentVolume = 0.7f;
    float lastEnvironmentalY = 0;
    float currentChapter = 1;
    engine::Random random;
    bool musicWasPaused = false;
    const engine::AudioSource* lastPlayed = nullptr;
};

/// Plays an interface sound on the shared audio manager, when there is one: a screen built
/// without the persistent set (in a test) stays silent.
void PlayMenuEffect(GameAudioManager::MenuSoundEffect effect);

}  // namespace Mox
