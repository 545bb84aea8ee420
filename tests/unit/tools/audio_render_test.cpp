// The audio renderer's own behaviour: how it reads sources, how loops are wrapped and when a
// clip is refused. The finished clips themselves are checked in audio_clips_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "audio/clip_level.h"
#include "audio/music.h"
#include "audio/sound_source.h"
#include "audio/synth.h"

namespace {

using audio::Buffer;
using audio::RenderError;

// Returns the parser's message for a faulty text, or "(accepted)" when nothing is thrown, so a
// missing refusal shows up as an ordinary mismatch in the caller's comparison.
std::string ErrorOf(const std::string& text) {
    try {
        audio::ParseSoundSource(text, "bad.sound");
    } catch (const RenderError& error) {
        EXPECT_EQ(error.file, "bad.sound");
        return error.what;
    }
    return "(accepted)";
}

TEST(SoundSource, MistakesNameTheLineAndTheProblem) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"layer sine 440\n", "line 1: the 'sound' line must come first"},
        {"sound quad 1\n", "line 1: expected mono or stereo, found 'quad'"},
        {"sound mono 1\n# nothing yet\n", "no layers"},
        {"sound mono 1\nlayer sine abc\n", "line 2: expected frequency in Hz, found 'abc'"},
        {"sound mono 1\nlayer wobbly\n", "line 2: unknown wave 'wobbly'"},
        {"sound mono 1\nlayer sine 440\n  lowpas 100\n", "line 3: unknown property 'lowpas'"},
        {"sound mono 1\nlayer sine 440\n  gain 3 4\n", "line 3: unexpected '4'"},
        {"sound mono 1\nlayer sine 440\n  lowpass 100 >\n", "line 3: expected cutoff in Hz after '>'"},
        {"sound mono 1\nlayer sine 440\n  pan 2\n", "line 3: pan from -1 to 1 2 is outside -1 to 1"},
        {"sound mono 1\nlayer noise\n  at 1.5\n", "line 2: the layer starts after the sound has ended"},
        {"sound mono 1\nlayer noise\n  scatter 4\n",
         "line 2: a scattered layer needs 'for' or 'env' to give each grain its length"},
        {"sound mono 1\nlayer noise\nlevel peak -6\n", "line 3: 'level' belongs before the first layer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.error) << c.text;
}

// Covers neighbouring frames inside the buffer only. The jump from the last frame back to the
// first is left out, so the loop test can compare that jump with this result.
double LargestStep(const Buffer& b, int channel) {
    double largest = 0;
    for (std::size_t n = 1; n < b.Frames(); ++n)
        largest = std::max(largest, static_cast<double>(std::abs(b.At(n, channel) - b.At(n - 1, channel))));
    return largest;
}

// Reads channel 0 over the half-open range from 'from' to 'to'. The range must not be empty, since
// its length is the divisor, and must lie within the buffer.
double Rms(const Buffer& b, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t n = from; n < to; ++n)
        sum += b.At(n, 0) * b.At(n, 0);
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(Synthesis, LoopWrapsWhatRingsPastTheEndAndHasNoSeam) {
    // A filtered noise bed, whose filter state would click at a plain cut, and a ping that starts
    // just before the end and must be heard at the start.
    const Buffer b = audio::Synthesise(audio::ParseSoundSource(R"(
sound stereo 2 loop
layer brown
  wide
  lowpass 400
  drift 0.5 1
layer sine 880
  at 1.9
  env 0.001 0.1 0.5
  gain 6
)",
                                                               "loop.sound"));
    // Fatal on purpose: the frame indices used below are only valid if the length is right.
    ASSERT_EQ(b.Frames(), 2u * audio::SampleRate);
    for (int c = 0; c < 2; ++c) {
        // A looping player goes from the last frame straight to the first, so that jump may be no
        // larger than one the sound already makes elsewhere.
        const double seam = std::abs(b.At(0, c) - b.At(b.Frames() - 1, c));
        EXPECT_LE(seam, LargestStep(b, c)) << "channel " << c;
    }
    // At 44100 frames a second these windows are the first tenth of a second and the tenth from
    // 1.0 s. The ping starts at 1.9 s, so the middle holds the bed alone, while the head also
    // holds whatever wrapped past 2.0 s.
    const double head = Rms(b, 0, 4410), middle = Rms(b, 44100, 48510);
    EXPECT_GT(head, 2 * middle) << "the ping's tail did not wrap onto the start";
}

TEST(Synthesis, OneShotKeepsItsLengthAndEndsInSilence) {
    // Not const, because SetLevel changes the samples in place.
    Buffer b = audio::Synthesise(audio::ParseSoundSource("sound mono 0.5\nlayer saw 220\n", "tone.sound"));
    ASSERT_EQ(b.Frames(), static_cast<std::size_t>(0.5 * audio::SampleRate));
    EXPECT_EQ(b.samples.back(), 0.0f);
    // With false the target is the peak, as the measurement below confirms; the spike test passes
    // true to aim at the RMS instead.
    audio::SetLevel(b, false, -6, "tone.sound");
    EXPECT_NEAR(audio::Measure(b).peakDb, -6, 0.01);
}

TEST(ClipLevel, RefusesSilentAndClippingResults) {
    // No gain can lift all-zero samples to a target level, so this has to be refused rather than
    // scaled.
    Buffer silent{1, std::vector<float>(1000, 0.0f)};
    try {
        audio::SetLevel(silent, false, -6, "quiet.sound");
        FAIL() << "a silent clip was accepted";
    } catch (const RenderError& e) {
        EXPECT_EQ(e.file, "quiet.sound");
        EXPECT_NE(e.what.find("silent"), std::string::npos) << e.what;
    }
    // One spike over near-silence: bringing its RMS up to -10 dBFS would push the spike far past full scale.
    Buffer spike{1, std::vector<float>(44100, 0.001f)};
    // The RMS is about 0.0049, or -46 dBFS. Reaching -10 dBFS (0.316) takes a gain of about 65,
    // which would put this sample near 65 where full scale is 1.
    spike.samples[100] = 1.0f;
    try {
        audio::SetLevel(spike, true, -10, "spike.sound");
        FAIL() << "a clipping clip was accepted";
    } catch (const RenderError& e) {
        EXPECT_NE(e.what.find("clips"), std::string::npos) << e.what;
    }
}

TEST(Music, TailFoldsOntoTheStart) {
    // Frame n is added to frame n mod 4. The render is more than twice the loop's length, so the
    // ninth sample, at index 8, lands on index 0 in a second pass. Sums above 1 must come through
    // unclipped.
    const Buffer render{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(audio::FoldTail(render, 4).samples, (std::vector<float>{1 + 5 + 9, 2 + 6 + 10, 3 + 7, 4 + 8}));
}

TEST(Music, TuneTimingFromTheHeader) {
    const struct {
        const char* header;
        // Bar length over beat length, times 60 over the tempo. 4/4 at 1/4=80 is 4 beats of 0.75
        // s, so 3 s; 6/8 at 3/8=60 is 2 beats of 1 s, so 2 s.
        double barSeconds;
        // Stays 0 when the header has no loop-bars line.
        int loopBars;
    } cases[] = {
        {"M:4/4\nQ:1/4=80\n%%loop-bars 24\n", 3.0, 24},
        {"M:3/4\nQ:1/4=120\n", 1.5, 0},
        {"M:6/8\nQ:3/8=60\n%%loop-bars 8\n", 2.0, 8},
    };
    for (const auto& c : cases) {
        const audio::TuneTiming t = audio::ReadTuneTiming(c.header, "tune.abc");
        EXPECT_DOUBLE_EQ(t.barSeconds, c.barSeconds) << c.header;
        EXPECT_EQ(t.loopBars, c.loopBars) << c.header;
    }
    // A tempo without its note length gives no bar length, and a bar count must be a number; both
    // are refused rather than replaced by a default.
    EXPECT_THROW(audio::ReadTuneTiming("M:4/4\nQ:120\n", "tune.abc"), RenderError);
    EXPECT_THROW(audio::ReadTuneTiming("M:4/4\nQ:1/4=80\n%%loop-bars many\n", "tune.abc"), RenderError);
}

class TuneRender : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("vellmoor_tune_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Renders the given tune and returns "file: message", or "(rendered)" if nothing was thrown.
    // Each call overwrites the same tune.abc, so a test can call it repeatedly.
    std::string Error(const std::string& abc, const std::string& font) {
        const std::string path = (dir / "tune.abc").string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // RenderTune opens the file.
        std::ofstream(path) << abc;
        try {
            audio::RenderTune(path, font, (dir / "work").string());
        } catch (const RenderError& e) {
            return e.file + ": " + e.what;
        }
        return "(rendered)";
    }

    std::filesystem::path dir;
};

// Tests that use this path need the font installed there; they do not skip without it.
constexpr const char* SoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

TEST_F(TuneRender, MissingSoundFontIsAnError) {
    const std::string abc = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC D E F|\n";
    // The error names the font file, not the tune that asked for it.
    EXPECT_EQ(Error(abc, (dir / "none.sf2").string()),
              (dir / "none.sf2").string() + ": the sound font is missing or is not a sound font");
}

TEST_F(TuneRender, SoundFontNotesRingOutAndNeedTheFont) {
    const audio::SoundSource source =
        audio::ParseSoundSource("sound mono 1\nlayer note 8 84\n  for 0.05\n", "celesta.sound");
    const Buffer b = audio::Synthesise(source, {SoundFont, (dir / "note").string()});
    // Held for a twentieth of a second, the celesta still rings well past a quarter of a second.
    EXPECT_GT(Rms(b, 11025, 13230), 0.001);
    // The same source and work folder as above, with only the font changed, so the earlier render
    // must not stand in for the missing font.
    EXPECT_THROW(audio::Synthesise(source, {(dir / "none.sf2").string(), (dir / "note").string()}),
                 RenderError);
}

TEST_F(TuneRender, ABarOfTheWrongLengthIsAnError) {
    // The converter only warns and still writes a file, with this voice drifting against the others.
    const std::string abc = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC D E F| C D E | F4 |\n";
    const std::string error = Error(abc, SoundFont);
    // The short bar is the second one written; the message calls it Bar 1. Its three quarter notes
    // are the 3 time units.
    EXPECT_NE(error.find("Bar 1 has 3 time units"), std::string::npos) << error;
}

TEST_F(TuneRender, ALoopMustBeItsBarsAndOneBarOfRest) {
    // The converter passes a short first bar as a pickup; the loop would be cut a beat late.
    const std::string header = "X:1\nT:t\nM:4/4\nL:1/4\nQ:1/4=120\n";
    // The first body has 3 + 4 + 4 = 11 beats, or 2.75 bars of four, hence "2.7". The second has
    // three bars in all where 3 + 1 are needed, and the third lacks the bar of rest.
    const struct {
        const char* body;
        const char* error;
    } cases[] = {
        {"%%loop-bars 2\nK:C\nC D E | F G A B | z4 |]\n", "the voices last 2.7"},
        {"%%loop-bars 3\nK:C\nC D E F | F G A B | z4 |]\n", "a 3-bar loop needs 4"},
        {"%%loop-bars 2\nK:C\nC D E F | F G A B |]\n", "a 2-bar loop needs 3 with its closing bar of rest"},
    };
    for (const auto& c : cases) {
        const std::string error = Error(header + c.body, SoundFont);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.body << " gave " << error;
    }
}

}  // namespace
