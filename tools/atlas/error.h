#pragma once
/// The one kind of failure the art tool reports: a source that is wrong, named the way an artist
/// can find it ("file: sprite: what is wrong").

#include <stdexcept>
#include <string>

namespace atlas {

class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, const std::string& item, const std::string& what)
        : std::runtime_error(file + ": " + item + ": " + what) {}
};

}  // namespace atlas
