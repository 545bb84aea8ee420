#pragma once
/// Variants computed from a rendered sprite rather than drawn again.

#include "atlas/image.h"
#include "atlas/sheet.h"

namespace atlas {

/// `scale` is pixels per design unit, so that shadows soften and shift by the same design amount
/// in both sets.
Image ApplyFilter(const Image& source, Filter filter, double scale);

}  // namespace atlas
