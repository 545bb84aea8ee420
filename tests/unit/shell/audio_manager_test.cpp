/*
 * Checks which track or clip the audio manager picks, and its volume, position and filter, on a
 * device that makes no sound, so the tests read the state of the streams and not samples. A test
 * asks the manager for something, runs frames where a fade must pass, and then looks at the music,
 * the ambience or the last clip played. The player's settings and the running level are globals
 * that decide what may be heard, so tests switch them between calls.
 */
#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "engine/silent_audio.h"
#include "levels/level_definitions.h"
#include "shell/services/game_audio_manager.h"
#include "unit/shell/shell_fixture.h"

namespace {

using namespace shell_test;
namespace Utils = Mox::Common::Utils;
using Audio = Mox::GameAudioManager;
using Track = Audio::MusicTrack;

struct AudioManagerTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        // The device is handed over before the world takes in the new component, so the manager is
        // never started without one.
        audio.Setup(silence);
        world.FlushCreated();
    }
    void TearDown() override {
        // The level is global; left in place, it would let battle sounds through in a test that
        // expects no level.
        Utils::gameState.reset();
        ShellTest::TearDown();
    }
    const engine::AudioStream& Music() const { return *audio.Music(); }
    engine::SilentAudio silence;
    Audio& audio = scene.Create("audio").AddComponent<Audio>();
};

TEST_F(AudioManagerTest, ANewTrackWaitsForTheOldOneToFadeOut) {
    audio.PlayMusic(Track::Menu);
    EXPECT_EQ(Music().TrackName(), "M_Menu");
    EXPECT_FLOAT_EQ(Music().Volume(), 0.39f);
    audio.PlayMusic(Track::Game);
    // Half a second in, the old track is still the one playing, only quieter. At 1.1 seconds the
    // new one has taken its place at full volume.
    Run(0.5);
    EXPECT_EQ(Music().TrackName(), "M_Menu");
    EXPECT_LT(Music().Volume(), 0.39f);
    Run(0.6);
    EXPECT_EQ(Music().TrackName(), "M_Game");
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Volume(), 0.39f);
}

TEST_F(AudioManagerTest, WithTheMusicOffTracksAreOnlyPreparedAndTheCreditsNeedOnlySounds) {
    Utils::playerData->PlayMusic = false;
    audio.PlayMusic(Track::Menu);
    EXPECT_EQ(Music().TrackName(), "M_Menu");
    EXPECT_FALSE(Music().IsPlaying());
    // The credits go by the sound setting, not the music setting, and start 0.65 seconds into
    // their track.
    audio.PlayMusic(Track::Credits);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Time(), 0.65f);

    Utils::playerData->PlaySounds = false;
    // Stops the credits begun above, so that the next check speaks for the new request alone.
    audio.PauseMusic();
    audio.PlayMusic(Track::Credits);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FLOAT_EQ(Music().Time(), 0);
    Utils::playerData->PlayMusic = true;
    // The track prepared while both settings were off starts now, without another PlayMusic.
    audio.UnpauseMusic();
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioManagerTest, DefeatPlaysOnceAndAPausedTrackIsReplacedAtOnce) {
    // A prepared track is not playing, so there is nothing to fade and the final wave's music is
    // in place with no frame run.
    audio.PrepareMusic(Track::Game);
    audio.PlayMusic(Track::FinalWave);
    EXPECT_EQ(Music().TrackName(), "M_FinalWave");
    EXPECT_TRUE(Music().Loop());
    audio.FadeOutMusic(1);
    // Runs past the one-second fade, so that the defeat track does not have to wait for it either.
    Run(1.2);
    audio.PlayMusic(Track::Defeat);
    EXPECT_FALSE(Music().Loop());
}

TEST_F(AudioManagerTest, TheAmbienceClosesItsFilterAndFadesWithDepth) {
    audio.PlayEnvironmentSound(20);
    const float full = audio.MaxEnvironmentVolume();
    EXPECT_FLOAT_EQ(full, 0.5f);
    struct Case {
        float y, cutoff, volumeShare;
    };
    // The cutoff falls in straight pieces: from 22000 at the surface to 5000 at -100, which gives
    // 13500 halfway at -50. The volume holds down to -600 and is gone at -1000, and deeper still
    // it stays at 0 and does not turn negative.
    for (Case c : {Case{10, 22000, 1}, Case{-50, 13500, 1}, Case{-100, 5000, 1}, Case{-350, 800, 1},
                   Case{-600, 300, 1}, Case{-800, 300, 0.8f}, Case{-1000, 300, 0}, Case{-1400, 300, 0}}) {
        audio.AdjustEnvironmentEffect(c.y);
        EXPECT_NEAR(audio.Environment()->LowPassCutoff(), c.cutoff, 0.5f) << c.y;
        EXPECT_NEAR(audio.Environment()->Volume(), full * c.volumeShare, 1e-4f) << c.y;
    }
    // The first chapter's caves ring a little brighter.
    audio.PlayEnvironmentSound(15);
    audio.AdjustEnvironmentEffect(-100);
    EXPECT_NEAR(audio.Environment()->LowPassCutoff(), 5800, 0.5f);
    EXPECT_EQ(audio.Environment()->TrackName(), "ENV_Chapter01");
}

TEST_F(AudioManagerTest, BattleSoundsNeedARunningLevelThatIsNotMuted) {
    audio.PlayGameSound(Audio::GameSoundEffect::Dig);
    EXPECT_EQ(audio.LastPlayed(), nullptr);
    // Menu sounds need no level, so this one plays where the dig above was dropped.
    audio.PlayMenuSound(Audio::MenuSoundEffect::Button);
    ASSERT_NE(audio.LastPlayed(), nullptr);
    EXPECT_EQ(audio.LastPlayed()->Clip()->Name(), "SE_UI_Button");

    Utils::gameState = Mox::Common::LevelDefinitions::GetLevel(1);
    audio.PlayGameSound(Audio::GameSoundEffect::Dig);
    EXPECT_EQ(audio.LastPlayed()->Clip()->Name(), "SE_Dig");
    // The pitch may vary from one play to the next, so only its range is checked.
    EXPECT_GE(audio.LastPlayed()->Pitch(), 0.8f);
    EXPECT_LE(audio.LastPlayed()->Pitch(), 1.0f);
    audio.PlayGameSound(Audio::GameSoundEffect::Item_Repair);
    EXPECT_EQ(audio.LastPlayed()->Clip()->Name(), "SE_Dig") << "the repair makes no sound";
    // A muted sound leaves LastPlayed as it was, so the dig is still the last clip.
    Utils::gameState->MuteGameAudio = true;
    audio.PlayTowerAttackSound(Utils::TowerType::Fire);
    EXPECT_EQ(audio.LastPlayed()->Clip()->Name(), "SE_Dig");
}

TEST_F(AudioManagerTest, TheMissileSoundLastsWhileAnyMissileFlies) {
    audio.PlayMissileTravellingSound();
    audio.PlayMissileTravellingSound();
    audio.StopMissileTravellingSound(false);
    EXPECT_EQ(audio.ActiveMissileCount(), 1);
    audio.StopMissileTravellingSound(false);
    EXPECT_EQ(audio.ActiveMissileCount(), 0);
    // A stop too many must leave the count at 0; at -1 the next missile would bring it only to 0
    // and go unheard.
    audio.StopMissileTravellingSound(false);
    EXPECT_EQ(audio.ActiveMissileCount(), 0);
}

}  // namespace
