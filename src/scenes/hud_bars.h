#pragma once
/// Where the battle's two bars stand in the view, for their builders and for the windows that
/// must keep clear of them.

#include <glm/vec2.hpp>

namespace scenes::hud_bars {

/// The resource bar's centre lies this far below the view's top (its height is the bar's own).
inline constexpr float ResourceBarCentreBelowTop = 40;
/// The item bar, and how far its centre stands above the view's foot when shown.
inline constexpr glm::vec2 ItemBarSize{540, 104};
inline constexpr float ItemBarShownCentre = 62;

}  // namespace scenes::hud_bars
