// The mixer heard through a loopback device: what the game asks of its sources and streams has to
// come out of the mix, and silence has to be silence.
#include "platform/openal_audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "engine/log.h"
#include "unit/platform/ogg_writer.h"
#include "unit/temp_folder.h"

namespace {

constexpr int Rate = 44100;

// Loudness over both channels together. A sine of amplitude 0.5 gives about 0.35, so the tests'
// floor of 0.2 leaves room for losses in coding and mixing.
double Rms(const std::vector<float>& mix) {
    double sum = 0;
    for (float s : mix)
        sum += double(s) * s;
    return mix.empty() ? 0 : std::sqrt(sum / double(mix.size()));
}

/// Share of the left channel's energy above `hertz`, by a plain discrete Fourier transform.
double ShareAbove(const std::vector<float>& mix, double hertz) {
    // Only the first 1024 left samples are read, so the mix must hold at least 2048 interleaved
    // values. Bins lie about 43 Hz apart: for 4000 Hz, bin 92 (3962 Hz) counts as low and bin 93
    // (4005 Hz) as high. Bin 0, the constant offset, is left out.
    constexpr int N = 1024;
    double high = 0, all = 0;
    for (int k = 1; k < N / 2; ++k) {
        std::complex<double> x;
        for (int n = 0; n < N; ++n)
            x += double(mix[2 * n]) * std::polar(1.0, -2 * std::numbers::pi * k * n / N);
        const double energy = std::norm(x);
        all += energy;
        if (k * double(Rate) / N > hertz) high += energy;
    }
    return high / all;
}

// Gives each test its own content folder, holding half a second of a mono 440 Hz tone and one
// second of stereo noise, and a loopback mixer at the same rate. Sound advances only as the test
// renders it, so the results do not hang on the wall clock.
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "audio");
        test::WriteOgg(folder / "audio/Tone.ogg", 1, Rate, Rate / 2, [](long long i, int) {
            return 0.5f * std::sin(2 * std::numbers::pi_v<float> * 440 * i / Rate);
        });
        // White noise from a fixed generator, so that every frequency is present.
        test::WriteOgg(folder / "audio/Noise.ogg", 2, Rate, Rate, [seed = 12345u](long long, int) mutable {
            // The unsigned product wraps, as the generator needs. Dropping the low 8 bits leaves
            // 24, which a float holds exactly; dividing by 2^24 gives [0, 1), and the rest maps
            // that to [-0.5, 0.5).
            seed = seed * 1664525u + 1013904223u;
            return 0.5f * (float(seed >> 8) / float(1 << 24) * 2 - 1);
        });
        audio = platform::OpenAlAudio::OpenLoopback(folder.Path(), Rate);
        ASSERT_NE(audio, nullptr) << "OpenAL Soft's loopback device did not open";
    }

    /// Mixes `seconds` of sound in frame-sized steps, feeding the streams as the game loop does.
    std::vector<float> Run(double seconds) {
        std::vector<float> mix;
        // A step is 1470 frames, and a length that is no multiple of it is rounded up: Run(0.05)
        // asks for 2205 frames and gets 2940. The result is interleaved stereo, two values a
        // frame.
        const int step = Rate / 30;
        for (int done = 0; done < seconds * Rate; done += step) {
            // Update comes before Render so that streams can refill their queues before the mixer
            // draws on them.
            audio->Update();
            auto part = audio->Render(step);
            mix.insert(mix.end(), part.begin(), part.end());
        }
        return mix;
    }

    // Declared before the audio so that it is destroyed after it: the mixer closes while its
    // content folder still exists.
    test::TempFolder folder;
    std::unique_ptr<platform::OpenAlAudio> audio;
};

TEST_F(AudioTest, ClipOnSourceSoundsUntilStoppedAndMutedIsSilent) {
    auto clip = audio->LoadClip("Tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    EXPECT_EQ(audio->LoadClip("Tone"), clip) << "a loaded clip is kept, not decoded again";

    auto source = audio->CreateSource();
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Rms(Run(0.2)), 0.2);

    source->SetVolume(0);
    Run(1.0 / 30);  // the mixer eases into a new gain over its next update
    EXPECT_LT(Rms(Run(0.1)), 1e-4);

    source->SetVolume(1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Rms(Run(0.1)), 1e-4);

    source->Play();
    // Longer than the half second of the clip, so it must have run out.
    Run(0.6);
    EXPECT_FALSE(source->IsPlaying()) << "a clip that does not loop ends by itself";
}

/// Frequency of the left channel, counted by its rising zero crossings.
double Frequency(const std::vector<float>& mix) {
    int crossings = 0;
    // Stepping by two keeps to the left channel. Over 0.2 s, 880 Hz makes 176 crossings, and one
    // missed at an edge shifts the result by 5 Hz, well within the tolerance of 15.
    for (std::size_t i = 2; i < mix.size(); i += 2)
        if (mix[i - 2] < 0 && mix[i] >= 0) ++crossings;
    return crossings / (double(mix.size() / 2) / Rate);
}

TEST_F(AudioTest, PitchLoopAndSuspensionShapeWhatIsHeard) {
    auto source = audio->CreateSource();
    source->SetClip(audio->LoadClip("Tone"));
    source->SetPitch(2);
    source->SetLoop(true);
    source->Play();
    Run(1.0 / 30);
    EXPECT_NEAR(Frequency(Run(0.2)), 880, 15) << "pitch 2 plays the 440 Hz tone an octave up";
    // By now 0.73 s have been mixed, while at double pitch the clip lasts only 0.25 s: it must
    // have looped.
    Run(0.5);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip goes on past its end";
    EXPECT_GT(Rms(Run(0.1)), 0.2);

    audio->SetSuspended(true);  // the window went to the background
    // This step is thrown away so that the change of gain is over before silence is measured.
    Run(1.0 / 30);
    EXPECT_LT(Rms(Run(0.1)), 1e-4);
    EXPECT_TRUE(source->IsPlaying()) << "suspending leaves the channels as they were";
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    audio->SetSuspended(false);
    Run(1.0 / 30);
    EXPECT_GT(Rms(Run(0.1)), 0.2);
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    // The count is shared by the whole process, so it starts from zero here and is cleared again
    // at the end for the tests that follow.
    engine::ResetLogOnce();
    EXPECT_EQ(audio->LoadClip("Nope"), nullptr);
    EXPECT_EQ(audio->LoadClip("Nope"), nullptr);
    EXPECT_EQ(engine::MissingContentCount(), 1);

    auto source = audio->CreateSource();
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    auto stream = audio->CreateStream();
    // A stream that failed to open must still accept Play and simply stay stopped.
    EXPECT_FALSE(stream->Open("Nope"));
    stream->Play();
    EXPECT_FALSE(stream->IsPlaying());
    engine::ResetLogOnce();
}

TEST_F(AudioTest, SourceStartsFromTheTimeSetBeforePlay) {
    auto source = audio->CreateSource();
    source->SetClip(audio->LoadClip("Tone"));
    source->SetTime(0.4f);
    source->Play();
    // Read before anything is mixed: the start time has to show as soon as Play returns.
    EXPECT_GE(source->Time(), 0.39f);
    Run(0.2);
    EXPECT_FALSE(source->IsPlaying()) << "only the last 0.1 s was left to play";
}

TEST_F(AudioTest, StreamPlaysPastItsQueueLoopsAndEnds) {
    auto stream = audio->CreateStream();
    ASSERT_TRUE(stream->Open("Noise"));
    stream->SetLoop(true);
    stream->Play();
    // Three times the length of the track, in windows of a tenth of a second: never a gap.
    const auto mix = Run(3.0);
    // Positions count interleaved values, so Rate / 5 is 8820 values, or 4410 frames, which is a
    // tenth of a second. Halving the position in the message turns it back into frames.
    for (std::size_t at = 0; at + Rate / 5 < mix.size(); at += Rate / 5) {
        std::vector<float> window(mix.begin() + long(at), mix.begin() + long(at + Rate / 5));
        ASSERT_GT(Rms(window), 0.1) << "gap at sample " << at / 2;
    }
    EXPECT_TRUE(stream->IsPlaying());

    stream->SetLoop(false);
    // Halfway through the one-second track, 0.5 s is left, and the 0.8 s mixed below outlasts it.
    stream->SetTime(0.5f);
    EXPECT_NEAR(stream->Time(), 0.5, 0.01);
    Run(0.8);
    EXPECT_FALSE(stream->IsPlaying()) << "without the loop the track ends";
    EXPECT_LT(Rms(Run(0.1)), 1e-4);
}

TEST_F(AudioTest, StreamPauseHoldsItsPlaceAndFadeLowersIt) {
    auto stream = audio->CreateStream();
    ASSERT_TRUE(stream->Open("Noise"));
    stream->Play();
    Run(0.3);
    stream->Pause();
    const float at = stream->Time();
    EXPECT_NEAR(at, 0.3, 0.05);
    EXPECT_LT(Rms(Run(0.2)), 1e-4);
    EXPECT_TRUE(stream->IsPaused());

    stream->Play();
    EXPECT_NEAR(stream->Time(), at, 0.01) << "a paused stream resumes, it does not start again";
    // The reference is measured on the same noise just before the change, so the ratio below does
    // not depend on how loud the encoded track came out.
    const double full = Rms(Run(0.1));
    stream->SetVolume(0.25f);
    Run(1.0 / 30);  // gain belongs to the source, so it applies to what is already queued
    EXPECT_NEAR(Rms(Run(0.1)) / full, 0.25, 0.05);
}

TEST_F(AudioTest, LowPassRemovesHighFrequenciesAsSoonAsItIsSwitchedOn) {
    auto stream = audio->CreateStream();
    ASSERT_TRUE(stream->Open("Noise"));
    stream->SetLoop(true);
    stream->Play();
    const auto open = Run(0.5);
    // The last 4096 values are 2048 frames, enough for the 1024 the transform reads. Perfectly
    // flat noise would have about 0.82 of its energy above 4 kHz.
    const double openShare = ShareAbove({open.end() - 4096, open.end()}, 4000);

    stream->SetLowPassCutoff(800);
    const float before = stream->Time();
    stream->SetLowPassEnabled(true);
    EXPECT_NEAR(stream->Time(), before, 0.01) << "switching the filter keeps the place in the track";
    const auto muffled = Run(0.1);
    // Skips 512 values, about 6 ms, for the switch itself. Audio queued unfiltered before the
    // switch would show up here if it were still played.
    const double muffledShare = ShareAbove({muffled.begin() + 512, muffled.begin() + 512 + 4096}, 4000);

    EXPECT_GT(openShare, 0.6) << "white noise has most of its energy above 4 kHz";
    EXPECT_LT(muffledShare, 0.01);
    EXPECT_GT(Rms(muffled), 0.01) << "the filter muffles, it does not silence";

    stream->SetLowPassEnabled(false);
    const auto clear = Run(0.1);
    EXPECT_GT(ShareAbove({clear.begin() + 512, clear.begin() + 512 + 4096}, 4000), 0.6);
}

TEST_F(AudioTest, UnloadedClipStaysWithTheSourcesThatHoldIt) {
    auto source = audio->CreateSource();
    source->SetClip(audio->LoadClip("Tone"));
    // The test keeps no pointer to the clip, so after this the source's own hold on it has to keep
    // the samples alive.
    audio->UnloadClip("Tone");
    source->Play();
    EXPECT_GT(Rms(Run(0.1)), 0.2);
}

TEST_F(AudioTest, WithoutADeviceTheGamePlaysOnInSilence) {
    // A device name that cannot be opened must still give a working object, so that callers need
    // no null checks.
    auto silent = platform::CreateAudio(folder.Path(), "no such sound card");
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->HasDevice());
    EXPECT_NE(silent->LoadClip("Tone"), nullptr) << "the files are still known";
    engine::ResetLogOnce();
    EXPECT_EQ(silent->LoadClip("Nope"), nullptr);
    engine::ResetLogOnce();
    auto stream = silent->CreateStream();
    ASSERT_TRUE(stream->Open("Noise"));
    stream->Play();
    silent->Update();
    EXPECT_TRUE(stream->IsPlaying());
}

}  // namespace
