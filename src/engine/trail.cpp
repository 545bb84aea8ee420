/*
 * Records where the object has been and draws a ribbon through those places. LateUpdate adds
 * points at the back, stamped with scaled time, and drops expired ones from the front; Draw works
 * out each point's age afresh and joins neighbours with quads, newest first.
 */
#include "engine/trail.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene_object.h"
#include "engine/sprites.h"
#include "engine/time.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Drawable::OnEnable();
    points.clear();  // a pooled object must not draw a ribbon from where it was last used
}

void TrailRenderer::LateUpdate() {
    double now = Time::ScaledTime();
    glm::vec2 at(Object().Position());
    if (points.empty() || glm::distance(points.back().at, at) >= MinDistance) points.push_back({at, now});
    // Points are in time order, so checking the front is enough.
    while (!points.empty() && now - points.front().time > Lifetime)
        points.pop_front();
}

void TrailRenderer::Draw(DrawContext& c) {
    if (points.size() < 2) return;
    const Sprite* sprite = SpriteName.empty() ? nullptr : SpriteLibrary::Instance().Find(SpriteName);
    c.list.UseTexture(sprite ? SpriteLibrary::Instance().Texture(*sprite) : 0, c.clip);
    double now = Time::ScaledTime();
    auto edge = [&](std::size_t i, Vertex& left, Vertex& right) {
        // The newest point has no follower and uses the step leading to it, hence the two-point
        // minimum above.
        glm::vec2 dir =
            i + 1 < points.size() ? points[i + 1].at - points[i].at : points[i].at - points[i - 1].at;
        float len = glm::length(dir);
        glm::vec2 normal = len > 0 ? glm::vec2(-dir.y, dir.x) / len : glm::vec2(0, 1);
        float age = static_cast<float>(std::clamp((now - points[i].time) / Lifetime, 0.0, 1.0));
        // Halved because it is applied to both sides: with the defaults, age 0.5 gives width 6, so
        // 3 each way.
        float width = glm::mix(WidthStart, WidthEnd, age) / 2;
        glm::vec4 colour = glm::mix(ColorStart, ColorEnd, age);
        float v = sprite ? glm::mix(sprite->v0, sprite->v1, age) : 0;
        float u0 = sprite ? sprite->u0 : 0, u1 = sprite ? sprite->u1 : 0;
        left = c.At(points[i].at + normal * width, {u0, v}, colour);
        right = c.At(points[i].at - normal * width, {u1, v}, colour);
        if (Additive) left.a = right.a = 0;
    };
    Vertex prevLeft, prevRight;
    edge(points.size() - 1, prevLeft, prevRight);
    // Starts at the second newest point and ends after index 0 without the unsigned index wrapping
    // inside the body.
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        Vertex left, right;
        edge(i, left, right);
        Vertex quad[4] = {prevLeft, prevRight, right, left};
        c.list.Quad(quad);
        prevLeft = left;
        prevRight = right;
    }
}

}  // namespace engine
