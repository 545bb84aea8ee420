/*
 * Keeps the screen metrics as shared globals. SetScreenSizeAndRatio rewrites all six together,
 * while FitScreenShape changes only its arguments.
 */
#include "core/utils_screen.h"

#include <algorithm>

#include "engine/numbers.h"

namespace Mox::Common::Utils {

float ScreenWidth = 600;
float ScreenHeight = 960;
double ScreenRatio = 1;
float ZoomFactor = 1;
float AdjustedScreenWidth = 600;
float AdjustedScreenHeight = 960;

void SetScreenSizeAndRatio(float reportedWidth, float reportedHeight) {
    ScreenWidth = std::min(reportedWidth, reportedHeight);
    ScreenHeight = std::max(reportedWidth, reportedHeight);
    ScreenRatio = engine::RoundHalfEven(static_cast<double>(ScreenHeight) / ScreenWidth * 100) / 100;
    if (ScreenRatio <= 1.6) {  // no taller than 16:10
        // A screen of 1536 by 2048 gives a zoom of 2.13 and a design area of 720 by 960.
        ZoomFactor = ScreenHeight / ScreenNativeHeight;
        AdjustedScreenHeight = ScreenNativeHeight;
        AdjustedScreenWidth = ScreenNativeHeight / (ScreenHeight / ScreenWidth);
    } else {
        // A screen of 1080 by 1920 gives a zoom of 1.8 and a design area of 600 by about 1067.
        ZoomFactor = ScreenWidth / ScreenNativeWidth;
        AdjustedScreenWidth = ScreenNativeWidth;
        AdjustedScreenHeight = ScreenNativeWidth / (ScreenWidth / ScreenHeight);
    }
}

void FitScreenShape(int& width, int& height) {
    // Cross-multiplied to stay in whole numbers: 1920 by 1080 becomes 810 by 1080.
    if (height * 3 < width * 4)
        width = height * 3 / 4;
    else if (height * 3 > width * 7)
        height = width * 7 / 3;
}

}  // namespace Mox::Common::Utils
