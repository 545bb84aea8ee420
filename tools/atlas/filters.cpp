/*
 * Computes each variant from finished pixels, so nothing is rasterised again and the result has
 * the size of its source. The colour variants go through MapColours, which hands a small function
 * one pixel at a time and leaves alpha as it was. The shadow instead discards the colours and
 * builds a new picture from a shifted, blurred copy of the alpha channel. The source is never
 * changed.
 */
#include "atlas/filters.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

// Shadows are the outline colour, soft, and fall down and to the right: the light comes from the
// upper left. Amounts are design units.
constexpr std::uint8_t kOutline[3] = {0x2b, 0x1a, 0x1f};
constexpr double kShadowAlpha = 0.38;
constexpr double kShadowBlur = 1.5;
constexpr double kShadowShiftX = 2;
constexpr double kShadowShiftY = 3;
// Ice tint: dark ice for the shadows of the drawing, light ice for its lights.
constexpr double kIceDark[3] = {0x3f, 0x9b, 0xe0};
constexpr double kIceLight[3] = {0xc9, 0xf0, 0xff};
constexpr double kFrozenMix = 0.7;
// The darker of two alternating rows.
constexpr double kDarkFactor = 0.9;

// Rounds before limiting, so 96.9 becomes 97 and a value outside 0 to 255 cannot wrap round in the
// byte.
std::uint8_t Clamp(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

// The weights add up to 1, so the result stays within 0 to 255 and grey input keeps its value.
double Luminance(const std::uint8_t* p) {
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// One horizontal and one vertical box pass over the alpha channel, run twice for a rounder falloff.
std::vector<float> BlurAlpha(const std::vector<float>& alpha, int w, int h, int radius) {
    std::vector<float> a = alpha, tmp(alpha.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int xx = x + k;
                    if (xx >= 0 && xx < w) sum += a[static_cast<std::size_t>(y) * w + xx];
                }
                // The divisor is the full window even where part of it lies outside the picture.
                // Outside pixels therefore count as transparent, and the blur fades towards the
                // borders.
                tmp[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = y + k;
                    if (yy >= 0 && yy < h) sum += tmp[static_cast<std::size_t>(yy) * w + x];
                }
                a[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
            }
        }
    }
    return a;
}

Image Shadow(const Image& source, double scale) {
    const int w = source.width, h = source.height;
    const int dx = static_cast<int>(std::lround(kShadowShiftX * scale));
    const int dy = static_cast<int>(std::lround(kShadowShiftY * scale));
    std::vector<float> alpha(static_cast<std::size_t>(w) * h, 0.f);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Looks back from the target pixel to its source, so every target is visited once.
            // Whatever the shift moves past the right or bottom border is lost, because the
            // picture does not grow.
            const int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
                alpha[static_cast<std::size_t>(y) * w + x] = source.At(sx, sy)[3] / 255.f;
            }
        }
    }
    // At scale 1 the value 0.75 rounds to 1, at scale 2 the value 1.5 rounds to 2. The lower bound
    // of 1 keeps some softness at small scales.
    const int radius = std::max(1, static_cast<int>(std::lround(kShadowBlur * scale / 2)));
    alpha = BlurAlpha(alpha, w, h, radius);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = out.At(x, y);
            p[0] = kOutline[0], p[1] = kOutline[1], p[2] = kOutline[2];
            p[3] = Clamp(alpha[static_cast<std::size_t>(y) * w + x] * 255 * kShadowAlpha);
        }
    }
    return out;
}

template <typename F>
Image MapColours(const Image& source, F&& map) {
    Image out = source;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4)
        map(&out.rgba[i]);
    return out;
}

}  // namespace

Image ApplyFilter(const Image& source, Filter filter, double scale) {
    switch (filter) {
        case Filter::kNone:
            return source;
        case Filter::kShadow:
            return Shadow(source, scale);
        case Filter::kSilhouette:
            return MapColours(
                source, [](std::uint8_t* p) { p[0] = kOutline[0], p[1] = kOutline[1], p[2] = kOutline[2]; });
        case Filter::kGrey:
            // The luminance is worked out from all three channels before the first of them is
            // overwritten.
            return MapColours(source, [](std::uint8_t* p) { p[0] = p[1] = p[2] = Clamp(Luminance(p)); });
        case Filter::kFrozen:
            return MapColours(source, [](std::uint8_t* p) {
                // Must be taken before the loop, which overwrites the channels it is computed
                // from.
                const double t = Luminance(p) / 255;
                for (int c = 0; c < 3; ++c) {
                    const double ice = kIceDark[c] + (kIceLight[c] - kIceDark[c]) * t;
                    // For black, t is 0 and the red channel becomes 63 * 0.7 = 44.1, stored as 44.
                    p[c] = Clamp(p[c] * (1 - kFrozenMix) + ice * kFrozenMix);
                }
            });
        case Filter::kDark:
            return MapColours(source, [](std::uint8_t* p) {
                for (int c = 0; c < 3; ++c)
                    p[c] = Clamp(p[c] * kDarkFactor);
            });
    }
    return source;
}

}  // namespace atlas
