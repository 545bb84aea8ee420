#pragma once
/// The desktop's application icon: one square sprite rendered afresh at each icon size, so that
/// small icons stay sharp instead of being shrunk from a large one.

#include <string>
#include <vector>

#include "atlas/sheet.h"

namespace atlas {

/// Writes DIR/<N>x<N>/apps/<file>.png for every size N. Throws ContentError when the sprite is
/// missing or not square.
void WriteIcons(const std::vector<const Drawing*>& drawings, const std::string& sprite,
                const std::vector<int>& sizes, const std::string& dir, const std::string& file);

}  // namespace atlas
