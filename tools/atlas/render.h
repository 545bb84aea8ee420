#pragma once
/// Rasterising a drawing's standalone document at a given number of pixels per design unit.

#include "atlas/image.h"
#include "atlas/sheet.h"

namespace atlas {

/// Pixel size of a box at a scale: the box is never cut, so sizes round up.
int PixelSize(double units, double scale);

/// Throws ContentError when librsvg refuses the document.
Image Render(const Drawing& drawing, double scale);

/// Rasterises any SVG document at its own size (used for contact sheets).
Image RenderDocument(const std::string& svg, int width, int height);

}  // namespace atlas
