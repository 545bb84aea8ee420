#pragma once
/// Everything that draws: sprites, text, particles, trails. The draw pass collects the enabled
/// drawables on a camera's layers, orders them by world depth (larger z further back, then by
/// SortOrder, then by age) and lets each add its triangles to the frame's draw list.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/render.h"
#include "engine/scene_object.h"

namespace engine {

class Camera;
class ClipRegion;

/// What a drawable needs to turn its object's world transform into screen pixels.
struct DrawContext {
    DrawList& list;
    const Camera& camera;
    float pixelsPerUnit;
    glm::vec2 centre;      // camera position in the world
    glm::vec2 screenHalf;  // half the screen in pixels
    const PixelRect* clip = nullptr;

    glm::vec2 ToScreen(glm::vec2 world) const {
        return {screenHalf.x + (world.x - centre.x) * pixelsPerUnit,
                screenHalf.y - (world.y - centre.y) * pixelsPerUnit};
    }
    /// A vertex at a world point, colour premultiplied here.
    Vertex At(glm::vec2 world, glm::vec2 uv, glm::vec4 colour) const;
    /// Four corners of a rectangle given in the object's local units, mapped through its transform.
    void LocalQuad(const Affine& transform, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                   glm::vec4 colour, bool flipX = false, bool flipY = false) const;
};

class Drawable : public Component {
  public:
    int SortOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Draw(DrawContext& context) = 0;
    /// Sprite groups this drawable refers to, so that their pages stay loaded.
    virtual int SpriteGroup() const { return -1; }

    /// Every enabled drawable, in no order.
    static const std::vector<Drawable*>& AllEnabled();
    long long Sequence() const { return sequence; }

  private:
    long long sequence = 0;
    int registryIndex = -1;
};

/// Clips the drawables below its object to a rectangle in its local units (a scrolled list's window).
class ClipRegion : public Component {
  public:
    glm::vec2 Min{-100, -100};
    glm::vec2 Max{100, 100};

    void OnEnable() override { ++enabledCount; }
    void OnDisable() override { --enabledCount; }
    /// While no region is on, drawing need not look for one.
    static int EnabledCount() { return enabledCount; }

  private:
    static inline int enabledCount = 0;
};

/// Builds the frame's draw list from every enabled camera.
void BuildDrawList(DrawList& list);
/// The sprite groups that any sprite renderer refers to, enabled or not.
std::vector<int> SpriteGroupsInUse();
/// Frees the atlas pages of every sprite group that nothing in the world refers to any more.
void ReleaseUnusedAssets();

}  // namespace engine
