#pragma once
/// PNG files and PNG bytes with straight alpha.

#include <string>
#include <vector>

#include "atlas/image.h"

namespace atlas {

/// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::string& path, const Image& image);
std::vector<unsigned char> EncodePng(const Image& image);

}  // namespace atlas
