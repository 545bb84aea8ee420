/*
 * Moves the object right each frame and jumps it back past the end point.
 */
#include "shell/widgets/horizontal_scroll_script.h"

#include "engine/scene_object.h"
#include "shell/widgets/widget_time.h"

void HorizontalScrollScript::Start() {
    // With a width of 480 the jump is 1080 and the end point 540, so the sprite returns near -540,
    // just off the left of a 600-wide screen.
    ResetJumpDistance = screenWidth + SpriteWidth;
    const int halfSprite = static_cast<int>(SpriteWidth) / 2;  // whole units, on purpose
    ResetEndPoint = screenWidth * 0.5f + static_cast<float>(halfSprite);
}

void HorizontalScrollScript::Update() {
    glm::vec3 at = Object().LocalPosition();
    at.x += Mox::Widgets::FrameTime() * ScrollSpeed;
    if (at.x > ResetEndPoint) at.x -= ResetJumpDistance;
    Object().SetLocalPosition(at);
}
