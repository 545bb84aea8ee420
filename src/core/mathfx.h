#pragma once
/// Easing curves for the widgets, screens and actors, all in single precision, and the turn from
/// radians to the degrees that rotations are given in.

#include <glm/vec3.hpp>

namespace Mox::Common::Mathfx {

inline constexpr float RadiansToDegrees = 57.29577951308232f;

/// Not clamped: values outside 0 to 1 run on past the ends.
float Lerp(float start, float end, float value);
/// Smooth start and stop.
float Hermite(float start, float end, float value);
glm::vec3 Vector3Hermite(glm::vec3 start, glm::vec3 end, float value);
/// Fast start, slow stop.
float Sinerp(float start, float end, float value);
glm::vec3 Vector3Sinerp(glm::vec3 start, glm::vec3 end, float value);
/// Slow start, fast stop.
float Coserp(float start, float end, float value);

}  // namespace Mox::Common::Mathfx
