#include "shell/services/game_audio_manager.h"

#include <string>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_persistent.h"
#include "core/utils_state.h"
#include "engine/time.h"

namespace Mox {
namespace {

namespace Utils = Common::Utils;
using Utils::EnemyType;
using Utils::TowerType;

// Each pool has this many sources, taking the recorded variants of its sound in turn, so that
// up to this many plays overlap without cutting each other off.
constexpr int PoolSize = 4;

// How the effects vary from play to play, so that a sound heard often never sounds stamped.
// Most play a little below their recorded pitch; a tower's shot lies around it.
constexpr GameAudioManager::Spread LowPitch{0.8f, 20};
constexpr GameAudioManager::Spread DeepPitch{0.8f, 10};
constexpr GameAudioManager::Spread ShotPitch{0.9f, 20};
constexpr GameAudioManager::Spread SheepPitch{0.9f, 10};
// The bursts of dying and burning play at about half volume.
constexpr GameAudioManager::Spread QuietVolume{0.4f, 20};
// A burn is heard from where its flame flares, past the faint draw of air its recording opens with.
constexpr float BurnStartsAt = 0.2f;

// While the level is paused the music sounds as if through a wall: the melody stays, its
// brightness goes.
constexpr float PausedMusicCutoff = 1000;
constexpr float PausedMusicVolume = 0.25f;
// The closing credits' music starts a little way into the swell its opening bar holds.
constexpr float CreditsMusicStart = 0.65f;
// The ambience's cutoff where nothing is muffled: at the surface and when a level starts.
constexpr float OpenCutoff = 22000;

// Going down the shaft the ambience's filter closes band by band, each running straight from
// its cutoff at the band above to its own at its floor; below the last it stays shut.
struct DepthBand {
    float floor;
    float cutoffAtFloor;
    float cutoffAtTop;
};
constexpr DepthBand CutoffBands[] = {{-100, 5000, OpenCutoff}, {-350, 800, 5000}, {-600, 300, 800}};
constexpr float DeepestCutoff = 300;
// Only in the deepest rock the ambience itself fades, to nothing at the silent depth.
constexpr float FadeDepth = -750;
constexpr float SilentDepth = -1000;
// The first chapter's caves ring a little brighter at every depth.
constexpr float FirstChapterBrighter = 800;
// A fading ambience loses this share of its full volume a second.
constexpr float AmbienceFadePerSecond = 0.5f;

// How far y has come from `from` towards `to`, as a share.
float ShareUp(float y, float from, float to) {
    return (y - from) / (to - from);
}

float CutoffAt(float y) {
    if (y >= 0) return OpenCutoff;
    float bandTop = 0;
    for (const DepthBand& band : CutoffBands) {
        if (y > band.floor)
            return band.cutoffAtFloor +
                   ShareUp(y, band.floor, bandTop) * (band.cutoffAtTop - band.cutoffAtFloor);
        bandTop = band.floor;
    }
    return DeepestCutoff;
}

struct AmbienceEntry {
    int lastLevel;
    const char* clip;
    float volume;
    float chapter;
};

// Level numbers up to lastLevel use this ambience; survival passes -1.
// clang-format off
constexpr AmbienceEntry Ambiences[] = {
    // last level  clip             volume  chapter
    {0,            "ENV_Chapter00", 0.15f,  0},
    {15,           "ENV_Chapter01", 0.2f,   1},
    {30,           "ENV_Chapter02", 0.5f,   2},
    {45,           "ENV_Chapter03", 0.8f,   3},
    {60,           "ENV_Chapter04", 0.5f,   4},
    {72,           "ENV_Chapter05", 1.0f,   5},
};
// clang-format on

const char* TrackName(GameAudioManager::MusicTrack track) {
    using T = GameAudioManager::MusicTrack;
    switch (track) {
        case T::None:
            return "None";
        case T::Menu:
            return "Menu";
        case T::Game:
            return "Game";
        case T::FinalWave:
            return "FinalWave";
        case T::Victory:
            return "Victory";
        case T::Defeat:
            return "Defeat";
        case T::Credits:
            return "Credits";
    }
    return "None";
}

bool SoundsOn() {
    return Utils::playerData && Utils::playerData->PlaySounds;
}

bool MusicOn() {
    return Utils::playerData && Utils::playerData->PlayMusic;
}

// The missile's and the fireball's sounds last while any of theirs is in flight: each launch
// counts one more, each impact one less, and the sound stops with the last of them.
void StartInFlight(engine::AudioSource* sound, int& inFlight) {
    ++inFlight;
    if (SoundsOn() && sound && !sound->IsPlaying()) sound->Play();
}

void EndInFlight(engine::AudioSource* sound, int& inFlight, bool forceStop) {
    if (forceStop)
        inFlight = 0;
    else if (inFlight > 0)
        --inFlight;
    if (inFlight == 0 && sound) sound->Stop();
}

// Turns a stream down by `step`; at silence it stops it and says so.
bool TurnDown(engine::AudioStream& stream, float step) {
    const float volume = stream.Volume() - step;
    if (volume > 0) {
        stream.SetVolume(volume);
        return false;
    }
    stream.SetVolume(0);
    stream.Stop();
    return true;
}

}  // namespace

void GameAudioManager::Setup(engine::Audio& service) {
    audio = &service;
    auto single = [&](std::string_view clip, bool loop = false) {
        Source source = audio->CreateSource();
        source->SetClip(audio->LoadClip(clip));
        source->SetLoop(loop);
        return source;
    };
    auto pool = [&](Pool& target, std::string_view stem, int variants) {
        for (int i = 0; i < PoolSize; ++i) {
            std::string clip = std::string(stem) + "_" + std::to_string(i % variants + 1);
            target.sources.push_back(single(clip));
        }
    };
    MUSIC = audio->CreateStream();
    MUSIC->SetLowPassCutoff(PausedMusicCutoff);
    ENVIRONEMENT = audio->CreateStream();
    ENVIRONEMENT->SetLoop(true);
    ENVIRONEMENT->SetLowPassEnabled(true);
    MENU_LoadingWhoosh = single("MENU_LoadingWhoosh");
    MENU_LoadingClang = single("MENU_LoadingClang");
    MENU_GetDiamonds = single("MENU_GetDiamonds");
    SE_UI_Button = single("SE_UI_Button");
    SE_UI_Button_Light = single("SE_UI_Button_Light");
    SE_UI_Click = single("SE_UI_Click");
    SE_UI_Page = single("SE_UI_Page");
    SE_UI_Window_Open = single("SE_UI_Window_Open");
    SE_UI_Window_Close = single("SE_UI_Window_Close");
    SE_Dig = single("SE_Dig");
    SE_Dig_Ice = single("SE_Dig_Ice");
    SE_Dig_Tunnel = single("SE_Dig_Tunnel");
    SE_Sell = single("SE_Sell");
    SE_PlaceTower = single("SE_PlaceTower");
    SE_Upgrade = single("SE_Upgrade");
    SE_IceShatter = single("SE_IceShatter");
    SE_WaveTextWhoosh = single("SE_WaveTextWhoosh");
    pool(SE_EnemyKilledEffects, "SE_EnemyKilled", 3);
    pool(SE_EnemyBigKilledEffects, "SE_EnemyBigKilled", 2);
    pool(SE_CastleExplosionEffects, "SE_CastleExplosion", 2);
    pool(SE_SplashEffects, "SE_Splash", 2);
    pool(SE_BurnEffects, "SE_Burn", 2);
    pool(TOWER_Ice, "TOWER_Ice", 2);
    pool(TOWER_Fire, "TOWER_Fire", 2);
    pool(TOWER_Lightning, "TOWER_Lightning", 2);
    pool(TOWER_Earth, "TOWER_Earth", 2);
    pool(TOWER_Shock, "TOWER_Shock", 1);
    pool(TOWER_Rapid, "TOWER_Rapid", 2);
    ENEMY_Armour = single("ENEMY_Armour");
    ENEMY_DestroyTower = single("ENEMY_DestroyTower");
    ENEMY_SpawnIceBolt = single("ENEMY_SpawnIceBolt");
    ENEMY_SpeedUp = single("ENEMY_SpeedUp");
    TRAP_Click = single("TRAP_Click");
    pool(TRAP_Damage, "TRAP_Damage", 2);
    pool(TRAP_Freeze, "TRAP_Freeze", 2);
    TRAP_Acid = single("TRAP_Acid");
    TRAP_Sticky = single("TRAP_Sticky");
    ITEM_Freeze = single("ITEM_Freeze");
    ITEM_MissileTravelling = single("ITEM_MissileTravelling", true);
    ITEM_FireballTravelling = single("ITEM_FireballTravelling", true);
    SE_SurvivalScore = single("SE_SurvivalScore", true);
    SE_SurvivalScoreOnce = single("SE_SurvivalScore");
    SE_PortalOpen = single("SE_PortalOpen");
    SE_PortalClose = single("SE_PortalClose");
    SE_Notification = single("SE_Notification");
    SE_Sheep = single("SE_Sheep");
}

// Music -----------------------------------------------------------------------------------------

float GameAudioManager::GetMaxMusicVolume(MusicTrack track) {
    switch (track) {
        case MusicTrack::FinalWave:
            return 0.43f;
        case MusicTrack::Victory:
        case MusicTrack::Defeat:
            return 0.37f;
        case MusicTrack::Credits:
            return 0.48f;
        default:
            return 0.39f;
    }
}

void GameAudioManager::LoadAndPlayMusicTrack(MusicTrack track, bool autoStart) {
    if (!MUSIC) return;
    if (MUSIC->IsPlaying()) MUSIC->Stop();
    // Only one music track is ever held open.
    if (MUSIC->HasTrack()) MUSIC->Close();
    maxMusicVolume = GetMaxMusicVolume(track);
    MUSIC->Open(std::string("M_") + TrackName(track));
    MUSIC->SetVolume(maxMusicVolume);
    MUSIC->SetLoop(track != MusicTrack::Defeat);
    MUSIC->Play();
    MUSIC->SetLowPassEnabled(false);
    if (!autoStart) PauseMusic();
}

void GameAudioManager::PlayMusic(MusicTrack track) {
    if (!MUSIC) return;
    if (MUSIC->IsPlaying()) {
        nextTrack = track;
        nextTrackAutoStart = true;
        fadeTrackSpeed = 1;
        fadeTrack = true;
        return;
    }
    // The closing credits play even with the music off, as long as sounds are on.
    if (MusicOn() || (track == MusicTrack::Credits && SoundsOn())) {
        LoadAndPlayMusicTrack(track, true);
        if (track == MusicTrack::Credits) MUSIC->SetTime(CreditsMusicStart);
        return;
    }
    PrepareMusic(track);
}

void GameAudioManager::PrepareMusic(MusicTrack track) {
    if (!MUSIC) return;
    if (!MUSIC->IsPlaying()) {
        LoadAndPlayMusicTrack(track, false);
        return;
    }
    nextTrack = track;
    nextTrackAutoStart = false;
    fadeTrackSpeed = 1;
    fadeTrack = true;
}

void GameAudioManager::FadeOutMusic(float fadeSpeed) {
    fadeTrack = true;
    fadeTrackSpeed = fadeSpeed;
}

void GameAudioManager::PauseMusic() {
    if (MUSIC && MUSIC->IsPlaying()) MUSIC->Pause();
}

void GameAudioManager::UnpauseMusic() {
    if (MusicOn() && MUSIC && MUSIC->HasTrack()) MUSIC->Play();
}

void GameAudioManager::PauseMusicOnAppExit() {
    if (!MUSIC || !MUSIC->IsPlaying()) return;
    musicWasPaused = true;
    MUSIC->Pause();
}

void GameAudioManager::UnpauseMusicOnAppEntry() {
    if (!MusicOn() || !MUSIC || !MUSIC->HasTrack() || !musicWasPaused) return;
    musicWasPaused = false;
    MUSIC->Play();
}

engine::Routine GameAudioManager::UnpauseMusicDelayed(float delay) {
    co_await engine::WaitForSeconds(delay);
    UnpauseMusic();
}

void GameAudioManager::EnabledMusicLowPassFilter(bool enable) {
    if (!MUSIC) return;
    MUSIC->SetLowPassEnabled(enable);
    MUSIC->SetVolume(enable ? PausedMusicVolume : maxMusicVolume);
}

void GameAudioManager::Update() {
    const float dt = engine::Time::DeltaTime();
    if (fadeTrack && MUSIC && TurnDown(*MUSIC, dt * fadeTrackSpeed * maxMusicVolume)) {
        fadeTrack = false;
        // With the music off the queued track waits for a later fade.
        if (nextTrack != MusicTrack::None && MusicOn()) {
            LoadAndPlayMusicTrack(nextTrack, nextTrackAutoStart);
            nextTrack = MusicTrack::None;
        }
    }
    if (fadeEnvironmentSound && ENVIRONEMENT &&
        TurnDown(*ENVIRONEMENT, dt * AmbienceFadePerSecond * maxEnvironmentVolume))
        fadeEnvironmentSound = false;
}

// Ambience --------------------------------------------------------------------------------------

void GameAudioManager::PlayEnvironmentSound(int levelNumber) {
    if (!ENVIRONEMENT) return;
    for (const auto& entry : Ambiences) {
        if (levelNumber > entry.lastLevel) continue;
        if (ENVIRONEMENT->TrackName() != entry.clip) {
            ENVIRONEMENT->Close();
            ENVIRONEMENT->Open(entry.clip);
        }
        maxEnvironmentVolume = entry.volume;
        currentChapter = entry.chapter;
        break;
    }
    if (!SoundsOn()) return;
    fadeEnvironmentSound = false;
    ENVIRONEMENT->SetVolume(maxEnvironmentVolume);
    // The level starts at the surface. The cutoff goes first: what is decoded at the start is
    // heard for most of a second, and it must not keep the depth where the last level ended.
    ENVIRONEMENT->SetLowPassCutoff(OpenCutoff);
    ENVIRONEMENT->Stop();
    ENVIRONEMENT->Play();
}

void GameAudioManager::FadeEnvironmentSound() {
    fadeEnvironmentSound = true;
}

void GameAudioManager::PauseEnvironmentEffects() {
    if (ENVIRONEMENT && ENVIRONEMENT->IsPlaying()) ENVIRONEMENT->Pause();
    if (ITEM_MissileTravelling && ITEM_MissileTravelling->IsPlaying()) ITEM_MissileTravelling->Pause();
    if (ITEM_FireballTravelling && ITEM_FireballTravelling->IsPlaying()) ITEM_FireballTravelling->Pause();
}

void GameAudioManager::UnpauseEnvironmentEffects() {
    if (!SoundsOn() || !ENVIRONEMENT) return;
    ENVIRONEMENT->Play();
    AdjustEnvironmentEffect(lastEnvironmentalY);
    if (activeMissileCount > 0) ITEM_MissileTravelling->Play();
    if (activeFireballCount > 0) ITEM_FireballTravelling->Play();
}

void GameAudioManager::AdjustEnvironmentEffect(float y) {
    lastEnvironmentalY = y;
    if (!ENVIRONEMENT) return;
    float cutoff = CutoffAt(y);
    float volume = maxEnvironmentVolume;
    if (y <= SilentDepth)
        volume = 0;
    else if (y <= FadeDepth)
        volume = ShareUp(y, SilentDepth, FadeDepth) * maxEnvironmentVolume;
    if (currentChapter == 1) cutoff += FirstChapterBrighter;
    ENVIRONEMENT->SetLowPassCutoff(cutoff);
    ENVIRONEMENT->SetVolume(volume);
}

void GameAudioManager::StopEnvironmentEffects() {
    if (ENVIRONEMENT) ENVIRONEMENT->Stop();
    ForceStopLoopingSounds();
}

// Effects ---------------------------------------------------------------------------------------

float GameAudioManager::Draw(Spread spread) {
    return spread.from + random.Range(0, spread.hundredths + 1) / 100.0f;
}

void GameAudioManager::Play(const Source& source, float startAt) {
    if (!source) return;
    source->Stop();
    if (startAt >= 0) source->SetTime(startAt);
    source->Play();
    lastPlayed = source.get();
}

void GameAudioManager::PlayVaried(const Source& source, Spread pitch) {
    if (!source) return;
    source->SetPitch(Draw(pitch));
    Play(source);
}

void GameAudioManager::PlayPool(Pool& pool, Spread pitch, Spread volume) {
    if (pool.sources.empty()) return;
    if (pool.index >= static_cast<int>(pool.sources.size())) pool.index = 0;
    auto& source = pool.sources[pool.index];
    source->SetPitch(Draw(pitch));
    if (volume.from >= 0) source->SetVolume(Draw(volume));
    if (&pool == &SE_BurnEffects) {
        source->Stop();
        source->SetTime(BurnStartsAt);
    }
    source->Play();
    lastPlayed = source.get();
    ++pool.index;
}

void GameAudioManager::PlaySplashSound() {
    PlayPool(SE_SplashEffects, LowPitch, QuietVolume);
}
void GameAudioManager::PlayBurnSound() {
    PlayPool(SE_BurnEffects, LowPitch, QuietVolume);
}
void GameAudioManager::PlayTrapExplosionSound() {
    PlayPool(TRAP_Damage, LowPitch);
}
void GameAudioManager::PlayTrapFreezeSound() {
    PlayPool(TRAP_Freeze, LowPitch);
}
void GameAudioManager::PlayStoneExplosionSound() {
    PlayPool(SE_CastleExplosionEffects, DeepPitch);
}
void GameAudioManager::PlayTowerSound(Pool& pool) {
    PlayPool(pool, ShotPitch);
}
// Kept for a shot that should sound nearer or farther than its pool's own level; nothing asks
// for that yet.
void GameAudioManager::PlayTowerSoundWithVolume(Pool& pool, float volume) {
    PlayPool(pool, ShotPitch, {volume, 0});
}

void GameAudioManager::PlayMenuSound(MenuSoundEffect effect) {
    if (!SoundsOn()) return;
    using M = MenuSoundEffect;
    switch (effect) {
        case M::LoadingWoosh:
            return Play(MENU_LoadingWhoosh);
        case M::LoadingClang:
            return Play(MENU_LoadingClang);
        case M::GetDiamonds:
        case M::LevelButtonShield:
            return Play(SE_Sell);
        case M::Upgrade:
            return Play(SE_Upgrade);
        case M::Button:
            return Play(SE_UI_Button);
        case M::ButtonSmall:
        case M::ButtonTab:
            return Play(SE_UI_Button_Light);
        case M::ButtonLink:
            return Play(SE_UI_Click);
        case M::ButtonPage:
            return Play(SE_UI_Page);
        case M::WindowOpen:
            return Play(SE_UI_Window_Open);
        case M::WindowClose:
            return Play(SE_UI_Window_Close);
        case M::SurvivalScore:
            // One tick on its own; the counting loop is PlaySurvivalScoreSound.
            return Play(SE_SurvivalScoreOnce);
        case M::Notification:
            return Play(SE_Notification);
    }
}

bool GameAudioManager::GameSoundsAllowed() const {
    return SoundsOn() && Utils::gameState && !Utils::gameState->MuteGameAudio;
}

void GameAudioManager::PlayGameSound(GameSoundEffect effect) {
    if (!GameSoundsAllowed()) return;
    using G = GameSoundEffect;
    switch (effect) {
        case G::Dig:
            return PlayVaried(SE_Dig, LowPitch);
        case G::Dig_Ice:
            return Play(SE_Dig_Ice);
        case G::Dig_Tunnel:
            return PlayVaried(SE_Dig_Tunnel, LowPitch);
        case G::GateExplosion:
        case G::CastleExplosion:
            return PlayStoneExplosionSound();
        case G::DefenseTowerExplosion:
        case G::Trap_Damage:
            return PlayTrapExplosionSound();
        case G::Sell:
            return Play(SE_Sell);
        case G::PlaceTower:
            return Play(SE_PlaceTower);
        case G::Upgrade:
            return Play(SE_Upgrade);
        case G::Splash:
            return PlaySplashSound();
        case G::Burn:
            return PlayBurnSound();
        case G::Trap_Click:
            return Play(TRAP_Click);
        case G::IceShatter:
            return Play(SE_IceShatter);
        case G::WaveTextWhoosh:
            return Play(SE_WaveTextWhoosh);
        case G::PortalOpen:
            return Play(SE_PortalOpen);
        case G::PortalClose:
            return Play(SE_PortalClose, 0.6f);
        case G::ArmourDrop:
            return Play(ENEMY_Armour);
        case G::Trap_Freeze:
            return PlayTrapFreezeSound();
        case G::Trap_Acid:
            return Play(TRAP_Acid);
        case G::Trap_Sticky:
            return Play(TRAP_Sticky);
        case G::Item_Repair:
        case G::Item_Treasure:
            return;
        case G::Item_Freeze:
            return Play(ITEM_Freeze);
        case G::Enemy_SpeedUp:
            return Play(ENEMY_SpeedUp, 1.4f);
        case G::Enemy_SpawnIceBolt:
            return Play(ENEMY_SpawnIceBolt);
        case G::Enemy_DestoryTower:
            return Play(ENEMY_DestroyTower, 0.2f);
        case G::Sheep:
            return PlayVaried(SE_Sheep, SheepPitch);
    }
}

void GameAudioManager::PlayEnemyKilledSound(EnemyType enemyType, int level) {
    if (!GameSoundsAllowed()) return;
    switch (enemyType) {
        case EnemyType::IceElemental:
        case EnemyType::IceBolt:
            PlayTrapExplosionSound();
            return PlayTrapFreezeSound();
        case EnemyType::FireElemental:
        case EnemyType::LightningElemental:
        case EnemyType::EarthElemental:
            return PlayTrapExplosionSound();
        case EnemyType::FinalBoss:
            return PlayStoneExplosionSound();
        case EnemyType::Destroyer:
            if (level == 3) return PlayTrapExplosionSound();
            if (level == 4) {
                PlayTrapExplosionSound();
                return PlayTrapFreezeSound();
            }
            return PlayBigKillSound();
        case EnemyType::Spawner:
            if (level == 2) return PlayBigKillSound();
            break;
        default:
            break;
    }
    PlayPool(SE_EnemyKilledEffects, LowPitch, QuietVolume);
}

void GameAudioManager::PlayBigKillSound() {
    PlayPool(SE_EnemyBigKilledEffects, LowPitch, QuietVolume);
}

void GameAudioManager::PlayTowerAttackSound(TowerType towerType) {
    if (!GameSoundsAllowed()) return;
    switch (towerType) {
        case TowerType::IceBolt:
        case TowerType::FrostBolt:
        case TowerType::LongBolt:
            return PlayTowerSound(TOWER_Ice);
        case TowerType::Fire:
            return PlayTowerSound(TOWER_Fire);
        case TowerType::Rapid:
            return PlayTowerSound(TOWER_Rapid);
        case TowerType::FireBomb:
        case TowerType::Earth:
        case TowerType::Splash:
        case TowerType::Concussion:
            return PlayTowerSound(TOWER_Earth);
        case TowerType::Lightning:
        case TowerType::Branching:
        case TowerType::Charging:
            return PlayTowerSound(TOWER_Lightning);
        default:
            return;
    }
}

void GameAudioManager::PlayTowerShockAttackSound() {
    if (GameSoundsAllowed()) PlayTowerSound(TOWER_Shock);
}

void GameAudioManager::PlayMissileTravellingSound() {
    StartInFlight(ITEM_MissileTravelling.get(), activeMissileCount);
}

void GameAudioManager::StopMissileTravellingSound(bool forceStop) {
    EndInFlight(ITEM_MissileTravelling.get(), activeMissileCount, forceStop);
}

void GameAudioManager::PlayFireballTravellingSound() {
    StartInFlight(ITEM_FireballTravelling.get(), activeFireballCount);
}

void GameAudioManager::StopFireballTravellingSound(bool forceStop) {
    EndInFlight(ITEM_FireballTravelling.get(), activeFireballCount, forceStop);
}

void GameAudioManager::PlaySurvivalScoreSound() {
    if (SoundsOn() && SE_SurvivalScore) SE_SurvivalScore->Play();
}

void GameAudioManager::StopSurvivalScoreSound() {
    if (SE_SurvivalScore) SE_SurvivalScore->Stop();
}

void GameAudioManager::ForceStopLoopingSounds() {
    activeMissileCount = 0;
    activeFireballCount = 0;
    if (ITEM_MissileTravelling) ITEM_MissileTravelling->Stop();
    if (ITEM_FireballTravelling) ITEM_FireballTravelling->Stop();
    StopSurvivalScoreSound();
}

void PlayMenuEffect(GameAudioManager::MenuSoundEffect effect) {
    if (Utils::gameAudioManager) Utils::gameAudioManager->PlayMenuSound(effect);
}

}  // namespace Mox
