/*
 * Feeds each frame's time to the sampler and writes a new sample to the label if that is showing.
 */
#include "core/fps.h"

#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "engine/scene_object.h"
#include "engine/text_label.h"
#include "engine/time.h"

namespace Mox {

void FPS::Start() {
    if (FPSLabel == nullptr) return;
    if (Common::Utils::TestMode && Common::Utils::TestMode_ShowFPS) {
        FPSLabel->SetText("60");
    } else {
        FPSLabel->Object().SetActive(false);
    }
}

void FPS::Update() {
    // Sampling comes before the label check, so readings continue while the label is hidden.
    if (!rate.Update(engine::Time::DeltaTime())) return;
    if (FPSLabel != nullptr && FPSLabel->Object().ActiveInHierarchy()) FPSLabel->SetText(rate.GetFPS());
}

}  // namespace Mox
