/*
 * Blends floats and vectors along a straight line or a curve; the curves first turn progress into
 * a share held within 0 to 1, so their results stay between start and end.
 */
#include "core/mathfx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mox::Common::Mathfx {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float HermiteShare(float value) {
    // The cut at 1 comes first because the cubic falls again beyond it: 1.5 would give 2.25 * 0 =
    // 0 instead of the full share.
    const float v = std::min(value, 1.0f);
    return std::clamp(v * v * (3.0f - 2.0f * v), 0.0f, 1.0f);
}

float SineShare(float value) {
    return std::clamp(std::sin(value * Pi * 0.5f), 0.0f, 1.0f);
}

}  // namespace

float Lerp(float start, float end, float value) {
    return (1.0f - value) * start + value * end;
}

float Hermite(float start, float end, float value) {
    return start + (end - start) * HermiteShare(value);
}

glm::vec3 Vector3Hermite(glm::vec3 start, glm::vec3 end, float value) {
    return start + (end - start) * HermiteShare(value);
}

float Sinerp(float start, float end, float value) {
    return start + (end - start) * SineShare(value);
}

glm::vec3 Vector3Sinerp(glm::vec3 start, glm::vec3 end, float value) {
    return start + (end - start) * SineShare(value);
}

float Coserp(float start, float end, float value) {
    // Halfway gives 1 - cos(45 degrees), about 0.29, against about 0.71 for the sine curve.
    const float share = std::clamp(1.0f - std::cos(value * Pi * 0.5f), 0.0f, 1.0f);
    return start + (end - start) * share;
}

}  // namespace Mox::Common::Mathfx
