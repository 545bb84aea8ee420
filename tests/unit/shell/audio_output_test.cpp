// The audio manager heard: the game's own rendered clips, played by the real manager on a
// loopback device and measured as they come out of the mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <random>

#include "core/game_state.h"
#include "core/player_data.h"
#include "core/utils_state.h"
#include "levels/level_definitions.h"
#include "platform/openal_audio.h"
#include "shell/services/game_audio_manager.h"
#include "unit/shell/shell_fixture.h"

namespace {

namespace Utils = Mox::Common::Utils;
using Manager = Mox::GameAudioManager;
using Track = Manager::MusicTrack;
using Mix = std::vector<float>;  // stereo, interleaved

constexpr int Rate = 44100;
// The sound of one game frame at 30 frames a second: 1470 stereo frames, with no remainder, so
// game time and sound time do not drift apart.
constexpr int FrameSamples = Rate / 30;

// Loudness over the samples of both channels together. An empty mix gives 0, not a division by
// zero.
double Rms(const Mix& mix) {
    double sum = 0;
    for (float s : mix)
        sum += double(s) * s;
    return mix.empty() ? 0 : std::sqrt(sum / double(mix.size()));
}

// The largest swing in either direction on either channel; 1 is full scale.
double Peak(const Mix& mix) {
    double peak = 0;
    for (float s : mix)
        peak = std::max(peak, double(std::abs(s)));
    return peak;
}

// The part of a mix between two times in seconds, `from` not after `to`. The time is cut to a
// whole frame before it is doubled, so a slice begins on a left sample: 0.2 seconds is frame 8820,
// index 17640. Times past the end stop at the end.
Mix Slice(const Mix& mix, double from, double to) {
    const auto at = [&](double t) {
        return mix.begin() + std::min<long>(long(t * Rate) * 2, long(mix.size()));
    };
    return Mix(at(from), at(to));
}

/// Share of the energy above `hertz`, over windows of 1024 frames of the mid channel, each
/// shaped by a Hann window so that a window's edges add no false highs.
double ShareAbove(const Mix& mix, double hertz) {
    constexpr int N = 1024;
    double high = 0, all = 0;
    // Only every fourth window is measured, because the plain sum below costs about half a million
    // steps a window. A mix shorter than one window is never entered and gives 0.
    for (std::size_t start = 0; (start + N) * 2 <= mix.size(); start += 4 * N) {
        std::vector<double> x(N);
        for (int n = 0; n < N; ++n) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (N - 1));
            x[n] = hann * (mix[(start + n) * 2] + mix[(start + n) * 2 + 1]) / 2;
        }
        // Bin 0 is left out, as it holds a constant offset and no tone. The bins from N / 2 up
        // mirror the lower ones for real input.
        for (int k = 1; k < N / 2; ++k) {
            std::complex<double> sum;
            // Each sample turns the phase one step further by multiplication, which saves a sine
            // and a cosine per sample.
            const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi * k / N);
            std::complex<double> turn = 1;
            for (int n = 0; n < N; ++n, turn *= step)
                sum += x[n] * turn;
            const double energy = std::norm(sum);
            all += energy;
            // Bins lie about 43 Hz apart, so for 4000 Hz the first one counted is bin 93, at about
            // 4005 Hz. The cast keeps the division from being done in whole numbers.
            if (k * double(Rate) / N > hertz) high += energy;
        }
    }
    // Pure silence has no energy to share out and gives 0.
    return all > 0 ? high / all : 0;
}

class AudioOutputTest : public shell_test::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        const char* content = std::getenv("VELLMOOR_CONTENT");
        // A fatal failure in SetUp keeps the test's body from running, so the tests use the device
        // without checking it.
        ASSERT_NE(content, nullptr) << "VELLMOOR_CONTENT is not set";
        device = platform::OpenAlAudio::OpenLoopback(content, Rate);
        ASSERT_NE(device, nullptr) << "OpenAL Soft's loopback device did not open";
        manager.Setup(*device);
        world.FlushCreated();
    }
    void TearDown() override {
        Utils::gameState.reset();
        ShellTest::TearDown();
    }

    /// Runs the game for `seconds`, a frame at a time as the game loop does, and returns what
    /// came out. `eachFrame` is called before every frame.
    template <typename EachFrame>
    Mix Hear(double seconds, EachFrame eachFrame) {
        Mix mix;
        // Adding a half rounds to the nearest frame, so that a product such as 8.9999 still counts
        // as 9 and 1.0 / 30 gives exactly one frame.
        for (int frames = int(seconds * 30 + 0.5); frames > 0; --frames) {
            eachFrame();
            Step();
            device->Update();
            // Rendered last, after the caller, the game and the device have had their turn, so
            // each piece of sound belongs to the game frame just run.
            const Mix part = device->Render(FrameSamples);
            mix.insert(mix.end(), part.begin(), part.end());
        }
        return mix;
    }
    Mix Hear(double seconds) {
        return Hear(seconds, [] {});
    }

    // Battle sounds are dropped without a running level, so tests that want to hear them, or to
    // prove that a setting silences them, call this first.
    void StartLevel() { Utils::gameState = Mox::Common::LevelDefinitions::GetLevel(1); }

    std::unique_ptr<platform::OpenAlAudio> device;
    Manager& manager = scene.Create("audio").AddComponent<Manager>();
};

// Loudness below this counts as silence: -80 dB against full scale, which leaves room for a trace
// of residue.
constexpr double Silent = 1e-4;

TEST_F(AudioOutputTest, ANewTrackFadesTheOldOneOutAndComesIn) {
    manager.PlayMusic(Track::Menu);
    const double before = Rms(Hear(2.0));
    // The limits below are shares of this loudness, so it must be real music and not near silence.
    ASSERT_GT(before, 0.01);
    manager.PlayMusic(Track::Game);
    const Mix fade = Hear(1.0);
    // A straight fade over one second would stand near 0.9 in the first slice and 0.2 in the
    // second. The limits are looser because the music itself rises and falls.
    const double early = Rms(Slice(fade, 0, 0.2)), late = Rms(Slice(fade, 0.7, 0.9));
    const Mix after = Hear(2.0);
    EXPECT_GT(early, 0.6 * before);
    EXPECT_LT(late, 0.35 * before) << "the menu music fades out over a second";
    EXPECT_EQ(manager.Music()->TrackName(), "M_Game");
    // Eight slices of a quarter second each: a gap between the tracks would vanish in the average
    // over two seconds, but not in one slice.
    for (double t = 0; t < 2.0; t += 0.25)
        EXPECT_GT(Rms(Slice(after, t, t + 0.25)), 0.2 * before) << "the game music has come in by " << t;
    EXPECT_GT(Rms(after), before / 1.5) << "both tracks sit at the same loudness";
    EXPECT_LT(Rms(after), before * 1.5);
}

TEST_F(AudioOutputTest, PausingTheLevelMufflesTheMusic) {
    manager.PlayMusic(Track::Game);
    // The first half second is thrown away, so that the start of the track is not part of the
    // comparison.
    Hear(0.5);
    const Mix open = Hear(1.5);
    manager.EnabledMusicLowPassFilter(true);
    const Mix muffled = Hear(1.5);
    manager.EnabledMusicLowPassFilter(false);
    const Mix clear = Hear(1.5);
    // A share does not change when everything gets quieter, so this proves that the highs are
    // gone; the loudness is checked on its own below.
    EXPECT_LT(ShareAbove(muffled, 4000), ShareAbove(open, 4000) / 10);
    EXPECT_LT(Rms(muffled), Rms(open));
    EXPECT_GT(Rms(muffled), Rms(open) / 10) << "the paused level still hears its music";
    // Half the share is enough, because the two stretches are different passages of the track.
    EXPECT_GT(ShareAbove(clear, 4000), ShareAbove(open, 4000) / 2);
}

TEST_F(AudioOutputTest, TheDeeperTheCameraTheDarkerAndThenQuieterTheAmbience) {
    manager.PlayEnvironmentSound(20);
    manager.AdjustEnvironmentEffect(0);
    Hear(0.5);
    const Mix surface = Hear(1.0);
    manager.AdjustEnvironmentEffect(-350);
    Hear(1.0);  // a new cutoff reaches the ear within the stream's queue
    const Mix deep = Hear(1.0);
    manager.AdjustEnvironmentEffect(-1000);
    // A change of volume is given one frame to arrive, where the cutoff above was given a second.
    Hear(1.0 / 30);
    const Mix deepest = Hear(0.5);
    EXPECT_LT(ShareAbove(deep, 4000), ShareAbove(surface, 4000) / 10);
    EXPECT_GT(Rms(deep), Silent);
    EXPECT_LT(Rms(deepest), Silent);

    // The next level starts at the surface, bright from its first moment.
    manager.StopEnvironmentEffects();
    // No depth is set after this call and no time is allowed to settle, so anything left over from
    // -1000 would show as dark or silent sound.
    manager.PlayEnvironmentSound(20);
    const Mix next = Hear(0.5);
    EXPECT_GT(ShareAbove(next, 4000), ShareAbove(surface, 4000) / 2);
}

TEST_F(AudioOutputTest, TheMusicSettingSilencesOnlyTheMusic) {
    StartLevel();
    Utils::playerData->PlayMusic = false;
    manager.PlayMusic(Track::Game);
    EXPECT_LT(Rms(Hear(0.5)), Silent);

    manager.PlayEnvironmentSound(20);
    EXPECT_GT(Rms(Hear(0.5)), Silent) << "the ambience is a sound, not music";
    manager.StopEnvironmentEffects();
    // Lets the ambience die away first; its tail would otherwise pass for the tower's shot.
    Hear(0.2);
    manager.PlayTowerAttackSound(Utils::TowerType::Fire);
    EXPECT_GT(Rms(Hear(0.3)), Silent);

    // Switched on in the settings, then off again as the screen does it.
    Utils::playerData->PlayMusic = true;
    // This resumes the track that PlayMusic prepared above while the setting was off.
    manager.UnpauseMusic();
    EXPECT_GT(Rms(Hear(0.5)), Silent);
    Utils::playerData->PlayMusic = false;
    manager.PauseMusic();
    Hear(1.0 / 30);
    EXPECT_LT(Rms(Hear(0.5)), Silent);
}

TEST_F(AudioOutputTest, TheSoundSettingSilencesEverythingButTheMusic) {
    StartLevel();
    Utils::playerData->PlaySounds = false;
    // All these sounds are asked for together, so one measurement covers them: any that got
    // through would lift the mix. The level is running, so the setting alone can be what silences
    // them.
    manager.PlayEnvironmentSound(20);
    manager.PlayGameSound(Manager::GameSoundEffect::Dig);
    manager.PlayTowerAttackSound(Utils::TowerType::Earth);
    manager.PlayEnemyKilledSound(Utils::EnemyType::Normal, 1);
    manager.PlayMenuSound(Manager::MenuSoundEffect::Button);
    manager.PlayMissileTravellingSound();
    manager.PlaySurvivalScoreSound();
    EXPECT_LT(Rms(Hear(0.5)), Silent);

    manager.PlayMusic(Track::Menu);
    EXPECT_GT(Rms(Hear(0.5)), Silent);

    // Sounds switched off on the pause screen while the ambience and a missile are heard.
    manager.PauseMusic();
    Utils::playerData->PlaySounds = true;
    manager.PlayEnvironmentSound(20);
    manager.UnpauseEnvironmentEffects();
    EXPECT_GT(Rms(Hear(0.5)), Silent);
    Utils::playerData->PlaySounds = false;
    manager.PauseEnvironmentEffects();
    Hear(1.0 / 30);
    EXPECT_LT(Rms(Hear(0.5)), Silent);
}

TEST_F(AudioOutputTest, TheScoreTicksOnceAsAMenuSoundAndUntilStoppedWhileCounting) {
    manager.PlayMenuSound(Manager::MenuSoundEffect::SurvivalScore);
    EXPECT_GT(Rms(Hear(0.3)), Silent);
    // The tick has 0.6 seconds in all to end, the 0.3 heard and the 0.3 dropped here.
    Hear(0.3);
    EXPECT_LT(Rms(Hear(0.5)), Silent) << "a single tick is over once its clip is";

    manager.PlaySurvivalScoreSound();
    // One second is longer than the single tick lasted above, so what is heard after it can only
    // come from repeating.
    Hear(1.0);
    EXPECT_GT(Rms(Hear(0.5)), Silent) << "the count ticks on";
    manager.StopSurvivalScoreSound();
    Hear(1.0 / 30);
    EXPECT_LT(Rms(Hear(0.5)), Silent);
}

// The loudest wave the game can make: the final-wave music and the deepest chapter's ambience,
// with shots, deaths, splashes, fire and explosions piling up for eight seconds, each played
// through the manager with the pitch and volume it gives that sound.
TEST_F(AudioOutputTest, ABusyWaveDoesNotClip) {
    StartLevel();
    manager.PlayMusic(Track::FinalWave);
    manager.PlayEnvironmentSound(46);
    // At depth 0 the ambience is at its full volume with its filter open, which is its loudest.
    manager.AdjustEnvironmentEffect(0);
    using E = Utils::EnemyType;
    using T = Utils::TowerType;
    // Average plays per second. Together they come to 21.75, or about 174 sounds in eight seconds.
    const struct {
        double perSecond;
        std::function<void()> play;
    } traffic[] = {
        {6, [&] { manager.PlayTowerAttackSound(T::Rapid); }},
        {2, [&] { manager.PlayTowerAttackSound(T::IceBolt); }},
        {2, [&] { manager.PlayTowerAttackSound(T::Fire); }},
        {2, [&] { manager.PlayTowerAttackSound(T::Lightning); }},
        {2, [&] { manager.PlayTowerAttackSound(T::Earth); }},
        {0.5, [&] { manager.PlayTowerShockAttackSound(); }},
        {4, [&] { manager.PlayEnemyKilledSound(E::Normal, 1); }},
        {0.5, [&] { manager.PlayEnemyKilledSound(E::Destroyer, 1); }},
        {1, [&] { manager.PlayGameSound(Manager::GameSoundEffect::Splash); }},
        {1, [&] { manager.PlayGameSound(Manager::GameSoundEffect::Burn); }},
        {0.5, [&] { manager.PlayGameSound(Manager::GameSoundEffect::Trap_Damage); }},
        {0.25, [&] { manager.PlayGameSound(Manager::GameSoundEffect::CastleExplosion); }},
    };
    // A fixed seed, so that the traffic does not change from run to run of the same build.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> chance(0, 1);
    const Mix mix = Hear(8.0, [&] {
        // Each kind is drawn once a frame: six a second means a chance of 0.2 in each of 30
        // frames. Several kinds may start in the same frame, which is the pile-up wanted here.
        for (const auto& t : traffic)
            if (chance(random) < t.perSecond / 30) t.play();
    });
    // One decibel below full scale, so the highest peak must stay under about 0.89.
    EXPECT_LT(20 * std::log10(Peak(mix)), -1.0);
}

}  // namespace
