#pragma once
/// Contact sheets: every sprite of one SVG sheet on a checkerboard with its name under it, for
/// artists to look at beside the style sketch.

#include <string>
#include <utility>
#include <vector>

#include "atlas/image.h"

namespace atlas {

Image ContactSheet(const std::vector<std::pair<std::string, const Image*>>& sprites);

}  // namespace atlas
