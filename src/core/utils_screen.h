#pragma once
/// The screen in design units. The design frame of 600 by 960 always fits: squarer screens fit
/// its height and show extra width, taller screens fit its width and show extra height.

namespace Mox::Common::Utils {

inline constexpr float ScreenNativeWidth = 600;
inline constexpr float ScreenNativeHeight = 960;

extern float ScreenWidth;   // the shorter side, in pixels
extern float ScreenHeight;  // the longer side
extern double ScreenRatio;  // height over width, to two decimals
extern float ZoomFactor;
extern float AdjustedScreenWidth;
extern float AdjustedScreenHeight;

/// Fits the design frame to a screen reported either way round.
void SetScreenSizeAndRatio(float reportedWidth, float reportedHeight);

/// Narrows a window's size, in pixels, to the largest upright screen inside it that the scenery
/// fills: no squarer than 3:4 and no taller than 3:7. A desktop window may be any shape; what lies
/// outside the screen stays dark.
void FitScreenShape(int& width, int& height);

}  // namespace Mox::Common::Utils
