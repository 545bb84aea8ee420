#pragma once
/// The frame-rate counter of a level. Its readings go into analytics; the label shows them only
/// in developer modes.

#include <string>

#include "core/frame_rate.h"
#include "engine/component.h"

namespace engine {
class TextLabel;
}

namespace Mox {

class FPS : public engine::Component {
  public:
    void Start() override;
    void Update() override;

    std::string GetFPS() const { return rate.GetFPS(); }
    std::string GetFPSToNearest15() const { return rate.GetFPSToNearest15(); }

    /// Set by the scene's builder.
    engine::TextLabel* FPSLabel = nullptr;

  private:
    Common::FrameRate rate;
};

}  // namespace Mox
