/*
 * Holds the camera shake event and passes each multiplier on unchanged.
 */
#include "core/utils_camera_shake.h"

namespace Mox::Common::Utils {

engine::Event<float> ShakeCamera;

void RaiseCameraShakeEvent(float multiplier) {
    if (!ShakeCamera.empty()) ShakeCamera.emit(multiplier);
}

}  // namespace Mox::Common::Utils
