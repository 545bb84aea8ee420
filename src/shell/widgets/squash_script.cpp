/*
 * Runs a counter back and forth between 0 and 1, scaled by the level's speed, and sets both sides
 * of the sprite from it.
 */
#include "shell/widgets/squash_script.h"

#include "core/mathfx.h"
#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

namespace Mox {

void SquashScript::Update() {
    const float step = Widgets::FrameTime() * ScaleMulitplier * Widgets::LevelSpeed();
    if (counterPositive) {
        counter += step;
        if (counter >= 1) {
            counter = 1;
            counterPositive = false;
        }
    } else {
        counter -= step;
        if (counter <= 0) {
            counter = 0;
            counterPositive = true;
        }
    }
    using Common::Mathfx::Sinerp;
    // With ScaleX 1.2 and ScaleY 1.1 the sprite goes from 1 wide and 1.1 tall to 1.2 wide and 1
    // tall.
    Object().SetLocalScale({Sinerp(1, ScaleX, counter), Sinerp(ScaleY, 1, counter), 1});
}

}  // namespace Mox
