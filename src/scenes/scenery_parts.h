#pragma once
// Pieces the scenery builders share: clouds drifting in two groups, and the night's stars.

#include <vector>

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace scenes::scenery {

/// One picture of a scenery: its name, its sprite (the digit ending the sprite's name is the
/// look's), and where it stands around the ground line, back to front by z.
struct Layer {
    const char* name;
    const char* sprite;
    float x, y, z;
};
/// A scenery layer's sprite under its parent.
engine::SpriteRenderer& Place(engine::SceneObject& parent, const Layer& layer);

/// Two groups of clouds 800 apart that together span the sky as they drift and wrap; returns the
/// cloud sprites.
std::vector<engine::SpriteRenderer*> Clouds(engine::SceneObject& parent, float lowY,
                                            engine::SceneObject*& group1, engine::SceneObject*& group2,
                                            float z);
/// A field of stars, to be scaled to 0.8 by its user.
engine::SceneObject& Stars(engine::SceneObject& parent);
/// A particle effect object that waits to be played.
engine::SceneObject& Effect(engine::SceneObject& parent, const char* name, const char* effect, float x,
                            float y, float z);

}  // namespace scenes::scenery
