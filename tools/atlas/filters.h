#pragma once
/// Variants computed from a rendered sprite rather than drawn again.

#include "atlas/image.h"
#include "atlas/sheet.h"

namespace atlas {

/// `scale` is pixels per design unit, so that shadows soften and shift by the same design amount
/// in both sets.
Image ApplyFilter(const Image& source, Filter filter, double scale);

/// Gives fully transparent pixels inside the rectangle the colour of their visible neighbours,
/// spreading `passes` pixels outwards; alpha stays 0. Straight-alpha pages are filtered by the
/// game, and a clear pixel left black would darken every soft edge it is blended with.
void BleedIntoClear(Image& image, int x0, int y0, int w, int h, int passes);

}  // namespace atlas
