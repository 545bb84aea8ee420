// Measures every rendered clip the game plays: present, neither silent nor clipping, seamless where
// it loops, equally loud across the music at the game's volumes, the frequent sounds short, soft
// and told apart. Runs on the build's content folder; the mix of a busy wave is heard through the
// audio manager itself (unit/shell/audio_output_test.cpp).
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

enum class Kind { Effect, Sustained, Ambience, MusicLoop, MusicOnce };

struct ClipInfo {
    const char* name;
    Kind kind;
    double volume = 1;       // music and ambiences: the volume the game plays it at
    double startOffset = 0;  // the game starts it this far in
};

// clang-format off
constexpr ClipInfo Clips[] = {
    {"M_Menu", Kind::MusicLoop, 0.39},       {"M_Game", Kind::MusicLoop, 0.39},
    {"M_FinalWave", Kind::MusicLoop, 0.43},  {"M_Victory", Kind::MusicLoop, 0.37},
    {"M_Defeat", Kind::MusicOnce, 0.37},     {"M_Credits", Kind::MusicLoop, 0.48},
    {"ENV_Chapter00", Kind::Ambience, 0.15}, {"ENV_Chapter01", Kind::Ambience, 0.2},
    {"ENV_Chapter02", Kind::Ambience, 0.5},  {"ENV_Chapter03", Kind::Ambience, 0.8},
    {"ENV_Chapter04", Kind::Ambience, 0.5},  {"ENV_Chapter05", Kind::Ambience, 1.0},
    {"ITEM_MissileTravelling", Kind::Sustained}, {"ITEM_FireballTravelling", Kind::Sustained},
    {"SE_SurvivalScore", Kind::Sustained},
    {"MENU_LoadingWhoosh", Kind::Effect}, {"MENU_LoadingClang", Kind::Effect}, {"MENU_GetDiamonds", Kind::Effect},
    {"SE_UI_Button", Kind::Effect}, {"SE_UI_Button_Light", Kind::Effect}, {"SE_UI_Click", Kind::Effect},
    {"SE_UI_Page", Kind::Effect}, {"SE_UI_Window_Open", Kind::Effect}, {"SE_UI_Window_Close", Kind::Effect},
    {"SE_Dig", Kind::Effect}, {"SE_Dig_Ice", Kind::Effect}, {"SE_Dig_Tunnel", Kind::Effect},
    {"SE_Sell", Kind::Effect}, {"SE_PlaceTower", Kind::Effect}, {"SE_Upgrade", Kind::Effect},
    {"SE_IceShatter", Kind::Effect}, {"SE_WaveTextWhoosh", Kind::Effect},
    {"SE_EnemyKilled_1", Kind::Effect}, {"SE_EnemyKilled_2", Kind::Effect}, {"SE_EnemyKilled_3", Kind::Effect},
    {"SE_EnemyBigKilled_1", Kind::Effect}, {"SE_EnemyBigKilled_2", Kind::Effect},
    {"SE_CastleExplosion_1", Kind::Effect}, {"SE_CastleExplosion_2", Kind::Effect},
    {"SE_Splash_1", Kind::Effect}, {"SE_Splash_2", Kind::Effect},
    {"SE_Burn_1", Kind::Effect, 1, 0.2}, {"SE_Burn_2", Kind::Effect, 1, 0.2},
    {"TOWER_Ice_1", Kind::Effect}, {"TOWER_Ice_2", Kind::Effect}, {"TOWER_Fire_1", Kind::Effect},
    {"TOWER_Fire_2", Kind::Effect}, {"TOWER_Lightning_1", Kind::Effect}, {"TOWER_Lightning_2", Kind::Effect},
    {"TOWER_Earth_1", Kind::Effect}, {"TOWER_Earth_2", Kind::Effect}, {"TOWER_Shock_1", Kind::Effect},
    {"TOWER_Rapid_1", Kind::Effect}, {"TOWER_Rapid_2", Kind::Effect},
    {"ENEMY_Armour", Kind::Effect}, {"ENEMY_DestroyTower", Kind::Effect, 1, 0.2},
    {"ENEMY_SpawnIceBolt", Kind::Effect}, {"ENEMY_SpeedUp", Kind::Effect, 1, 1.4},
    {"TRAP_Click", Kind::Effect}, {"TRAP_Damage_1", Kind::Effect}, {"TRAP_Damage_2", Kind::Effect},
    {"TRAP_Freeze_1", Kind::Effect}, {"TRAP_Freeze_2", Kind::Effect}, {"TRAP_Acid", Kind::Effect},
    {"TRAP_Sticky", Kind::Effect}, {"ITEM_Freeze", Kind::Effect},
    {"SE_PortalOpen", Kind::Effect}, {"SE_PortalClose", Kind::Effect, 1, 0.6},
    {"SE_Notification", Kind::Effect}, {"SE_Sheep", Kind::Effect},
};
// clang-format on

bool Loops(Kind kind) {
    return kind == Kind::Sustained || kind == Kind::Ambience || kind == Kind::MusicLoop;
}
bool IsStereo(Kind kind) {
    return kind == Kind::Ambience || kind == Kind::MusicLoop || kind == Kind::MusicOnce;
}

struct Clip {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved
    std::size_t Frames() const { return samples.size() / channels; }
    float At(std::size_t frame, int c) const { return samples[frame * channels + c]; }
};

const Clip& Load(const std::string& name) {
    static std::map<std::string, Clip> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Clip& clip = cache[name];
    const char* root = std::getenv("VELLMOOR_CONTENT");
    const std::string path = std::string(root ? root : "content") + "/audio/" + name + ".ogg";
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return clip;
    clip.channels = ov_info(&file, -1)->channels;
    clip.rate = ov_info(&file, -1)->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) break;
        for (long n = 0; n < frames; ++n)
            for (int c = 0; c < clip.channels; ++c)
                clip.samples.push_back(pcm[c][n]);
    }
    ov_clear(&file);
    return clip;
}

double Db(double v) {
    return 20 * std::log10(std::max(v, 1e-9));
}

double Peak(const Clip& clip) {
    double peak = 0;
    for (float s : clip.samples)
        peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double Rms(const Clip& clip, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from * clip.channels; i < to * clip.channels; ++i)
        sum += clip.samples[i] * clip.samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, (to - from) * clip.channels)));
}

TEST(AudioClips, EveryClipIsThereAudibleAndBelowFullScale) {
    for (const ClipInfo& info : Clips) {
        SCOPED_TRACE(info.name);
        const Clip& clip = Load(info.name);
        ASSERT_GT(clip.samples.size(), 0u) << "missing or unreadable";
        EXPECT_EQ(clip.rate, 44100);
        EXPECT_EQ(clip.channels, IsStereo(info.kind) ? 2 : 1);
        EXPECT_LT(Db(Peak(clip)), -0.1);
        EXPECT_GT(Db(Peak(clip)), -30);
        EXPECT_GT(Db(Rms(clip, 0, clip.Frames())), -45);
    }
}

TEST(AudioClips, LoopsHaveNoSeamAndNoGap) {
    for (const ClipInfo& info : Clips) {
        if (!Loops(info.kind)) continue;
        SCOPED_TRACE(info.name);
        const Clip& clip = Load(info.name);
        ASSERT_GT(clip.Frames(), 44100u / 4);
        for (int c = 0; c < clip.channels; ++c) {
            // The step across the seam must look like any other step of the clip.
            std::vector<float> steps;
            for (std::size_t n = 1; n < clip.Frames(); ++n)
                steps.push_back(std::abs(clip.At(n, c) - clip.At(n - 1, c)));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const double ordinary = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(clip.At(0, c) - clip.At(clip.Frames() - 1, c)), ordinary) << "channel " << c;
        }
        // No tenth of a second anywhere falls silent, the seam included.
        constexpr std::size_t Window = 4410;
        for (std::size_t at = 0; at + Window <= clip.Frames(); at += Window / 2)
            ASSERT_GT(Db(Rms(clip, at, at + Window)), -60) << "gap at " << at / 44100.0 << " s";
    }
}

/// The spread of loudness, in dB, across the clips of one kind as the game plays them.
double PlayedLoudnessSpread(bool (*ofKind)(Kind)) {
    double lowest = 1e9, highest = -1e9;
    for (const ClipInfo& info : Clips) {
        if (!ofKind(info.kind)) continue;
        const Clip& clip = Load(info.name);
        const double played = Db(Rms(clip, 0, clip.Frames()) * info.volume);
        lowest = std::min(lowest, played), highest = std::max(highest, played);
    }
    return highest - lowest;
}

TEST(AudioClips, MusicIsLongEnoughAndEquallyLoudAtItsVolume) {
    const std::map<std::string, double> shortest = {
        {"M_Menu", 60}, {"M_Game", 60}, {"M_FinalWave", 60}, {"M_Credits", 45}};
    for (const auto& [name, seconds] : shortest)
        EXPECT_GE(Load(name).Frames() / 44100.0, seconds) << name;
    EXPECT_LT(PlayedLoudnessSpread([](Kind k) { return k == Kind::MusicLoop || k == Kind::MusicOnce; }), 1.0);
}

// The chapters differ in character, not in how loud they sit under the battle.
TEST(AudioClips, AmbiencesAreAboutEquallyLoudAtTheirChapterVolumes) {
    EXPECT_LT(PlayedLoudnessSpread([](Kind k) { return k == Kind::Ambience; }), 3.0);
}

TEST(AudioClips, SoundsStartedPartWayInCarryTheirSoundAfterThatPoint) {
    for (const ClipInfo& info : Clips) {
        if (info.startOffset <= 0) continue;
        SCOPED_TRACE(info.name);
        const Clip& clip = Load(info.name);
        const auto at = static_cast<std::size_t>(info.startOffset * 44100);
        ASSERT_GT(clip.Frames(), at + 4410);
        EXPECT_GT(Rms(clip, at, clip.Frames()), 4 * Rms(clip, 0, at));
        EXPECT_LT(std::abs(clip.At(at, 0)), 0.05) << "starting here would click";
    }
}

/// Seconds from the start until the clip last rises above 40 dB under its peak, in steps of 10 ms.
double SoundingLength(const Clip& clip) {
    constexpr std::size_t Step = 441;
    const double floor = Peak(clip) / 100;
    double last = 0;
    for (std::size_t at = 0; at + Step <= clip.Frames(); at += Step)
        if (Rms(clip, at, at + Step) > floor) last = double(at + Step) / 44100;
    return last;
}

/// The spectrum of `x` in place; its size is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (std::size_t start = 0; start < n; start += len) {
            std::complex<double> turn = 1;
            for (std::size_t k = 0; k < len / 2; ++k, turn *= step) {
                const std::complex<double> even = x[start + k], odd = x[start + k + len / 2] * turn;
                x[start + k] = even + odd;
                x[start + k + len / 2] = even - odd;
            }
        }
    }
}

/// Shares of a clip's energy in six bands an octave wide: below 300 Hz, then from 300 Hz up an
/// octave each, the last holding everything above 4.8 kHz.
std::array<double, 6> BandShares(const Clip& clip) {
    constexpr int N = 1024;
    std::array<double, 6> bands{};
    double all = 0;
    for (std::size_t start = 0; start < clip.Frames(); start += N) {
        std::vector<std::complex<double>> x(N);
        for (int n = 0; n < N && start + n < clip.Frames(); ++n)
            x[n] = clip.At(start + n, 0) * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (N - 1)));
        Fft(x);
        for (int k = 1; k < N / 2; ++k) {
            const double hertz = k * 44100.0 / N;
            const int band = hertz < 300 ? 0 : std::min(5, 1 + int(std::log2(hertz / 300)));
            bands[band] += std::norm(x[k]);
            all += std::norm(x[k]);
        }
    }
    for (double& b : bands)
        b /= all;
    return bands;
}

// The shots, deaths, digs and taps are heard many times a minute, so each is short and soft.
TEST(AudioClips, TheSoundsHeardMostAreShortAndSoft) {
    constexpr const char* Frequent[] = {
        "TOWER_Ice_1",       "TOWER_Ice_2",        "TOWER_Fire_1",     "TOWER_Fire_2",
        "TOWER_Lightning_1", "TOWER_Lightning_2",  "TOWER_Earth_1",    "TOWER_Earth_2",
        "TOWER_Rapid_1",     "TOWER_Rapid_2",      "SE_EnemyKilled_1", "SE_EnemyKilled_2",
        "SE_EnemyKilled_3",  "SE_Splash_1",        "SE_Splash_2",      "SE_Dig",
        "SE_UI_Button",      "SE_UI_Button_Light", "SE_UI_Click",
    };
    for (const char* name : Frequent) {
        SCOPED_TRACE(name);
        const Clip& clip = Load(name);
        ASSERT_GT(clip.Frames(), 0u);
        EXPECT_LE(SoundingLength(clip), 0.3);
        EXPECT_LT(Db(Peak(clip)), -10.5);
    }
}

// A phone's or a laptop's speaker gives little back below 300 Hz: a thump or a boom made only of
// that is not heard there at all, so every effect keeps a part of itself above it.
TEST(AudioClips, EveryEffectIsHeardOnASmallSpeaker) {
    for (const ClipInfo& info : Clips) {
        if (info.kind != Kind::Effect && info.kind != Kind::Sustained) continue;
        SCOPED_TRACE(info.name);
        EXPECT_GT(1 - BandShares(Load(info.name))[0], 0.2);
    }
}

// A player tells the towers apart by ear: the four elements' shots, and an ordinary death, each
// spread their energy over the octaves in a way of their own.
TEST(AudioClips, EachElementSoundsItsOwnWay) {
    const std::vector<std::vector<std::string>> groups = {
        {"TOWER_Ice_1", "TOWER_Ice_2"},
        {"TOWER_Fire_1", "TOWER_Fire_2"},
        {"TOWER_Lightning_1", "TOWER_Lightning_2"},
        {"TOWER_Earth_1", "TOWER_Earth_2"},
        {"SE_EnemyKilled_1", "SE_EnemyKilled_2", "SE_EnemyKilled_3"},
    };
    std::map<std::string, std::array<double, 6>> shares;
    for (const auto& group : groups)
        for (const std::string& name : group)
            shares[name] = BandShares(Load(name));
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t h = g + 1; h < groups.size(); ++h)
            for (const std::string& a : groups[g])
                for (const std::string& b : groups[h]) {
                    const auto& x = shares.at(a);
                    const auto& y = shares.at(b);
                    double apart = 0;
                    for (std::size_t i = 0; i < x.size(); ++i)
                        apart += std::abs(x[i] - y[i]);
                    EXPECT_GT(apart, 0.5) << a << " and " << b << " spread alike";
                }
}

}  // namespace
