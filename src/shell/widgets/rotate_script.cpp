#include "shell/widgets/rotate_script.h"

#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

void RotateScript::Start() {
    // Rotation counts counter-clockwise, so a clockwise turn runs backwards.
    if (RotateClockwise) RotateSpeed = -RotateSpeed;
}

void RotateScript::Update() {
    if (Mox::Widgets::LevelPaused()) return;
    Object().SetLocalRotation(Object().LocalRotation() + Mox::Widgets::FrameTime() * RotateSpeed);
}
