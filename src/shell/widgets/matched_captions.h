#pragma once
/// Keeps the captions of a row of buttons at one text size. Each caption first shrinks to fit
/// its own button, as any label does; then all of those on show take the smallest size among
/// them, so that a short word does not stand out larger than its neighbour's long one. It
/// follows the language, the screen's scale and buttons that are hidden or shown again.

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace Mox {

class MatchedCaptions : public engine::Component {
  public:
    void Add(engine::TextLabel& caption);

    void Start() override;
    void LateUpdate() override;

  private:
    struct Caption {
        engine::Handle<engine::TextLabel> label;
        int designedSize = 0;
    };
    /// What the last match was made for: the texts on show and the scale they were laid out at.
    std::string State();
    void Match();

    std::vector<Caption> captions;
    std::string matchedFor;
};

}  // namespace Mox
