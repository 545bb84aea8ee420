/*
 * Turns the enabled drawables into one draw list per frame. Drawables enter and leave a shared
 * registry as they are enabled and disabled; BuildDrawList filters and sorts them for each camera,
 * then calls Draw with a context that maps world points to pixels and carries the clip rectangle.
 * Sprite groups still referred to are gathered separately, to decide which assets can be released.
 */
#include "engine/drawable.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/registry.h"
#include "engine/screen.h"
#include "engine/sprite_renderer.h"
#include "engine/sprites.h"

namespace engine {
namespace {

Registry<Drawable>& Drawables() {
    static Registry<Drawable> all;
    return all;
}

long long nextSequence = 0;

// Clamps and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// The screen rectangle of the nearest clip region above the object, if any.
bool ClipFor(const SceneObject& object, const DrawContext& context, PixelRect& out) {
    // Starts at the object itself and stops at the first active region, so nested regions are not
    // intersected.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        auto* region = o->GetComponent<ClipRegion>();
        if (!region || !region->IsActiveAndEnabled()) continue;
        const Affine& t = o->WorldTransform();
        glm::vec2 corners[4] = {t.Apply(region->Min), t.Apply({region->Max.x, region->Min.y}),
                                t.Apply(region->Max), t.Apply({region->Min.x, region->Max.y})};
        // The transform may rotate the region and ToScreen turns y over, so the bounds are taken
        // from all four corners.
        glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (auto c : corners) {
            glm::vec2 p = context.ToScreen(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        // Rounds outwards: x from 10.4 to 20.2 gives left 10 and width 11, so partly covered
        // pixels stay in.
        out = {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
               static_cast<int>(std::ceil(hi.x - std::floor(lo.x))),
               static_cast<int>(std::ceil(hi.y - std::floor(lo.y)))};
        return true;
    }
    return false;
}

}  // namespace

// Colour (1, 0.5, 0) with alpha 0.5 becomes bytes 128, 64, 0, 128.
Vertex DrawContext::At(glm::vec2 world, glm::vec2 uv, glm::vec4 colour) const {
    glm::vec2 p = ToScreen(world);
    float a = std::clamp(colour.a, 0.0f, 1.0f);
    return {p.x,       p.y, uv.x, uv.y, Channel(colour.r * a), Channel(colour.g * a), Channel(colour.b * a),
            Channel(a)};
}

void DrawContext::LocalQuad(const Affine& t, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                            glm::vec4 colour, bool flipX, bool flipY) const {
    // Flipping swaps texture coordinates only; the corners stay where they are.
    if (flipX) std::swap(uvMin.x, uvMax.x);
    if (flipY) std::swap(uvMin.y, uvMax.y);
    // uvMin is the top-left texel; local y grows upwards, so the top edge is max.y.
    Vertex corners[4] = {At(t.Apply({min.x, max.y}), {uvMin.x, uvMin.y}, colour),
                         At(t.Apply({max.x, max.y}), {uvMax.x, uvMin.y}, colour),
                         At(t.Apply({max.x, min.y}), {uvMax.x, uvMax.y}, colour),
                         At(t.Apply({min.x, min.y}), {uvMin.x, uvMax.y}, colour)};
    list.Quad(corners);
}

void Drawable::OnEnable() {
    // Enabling again takes a new number, so the drawable then sorts after its equals.
    sequence = nextSequence++;
    Drawables().Add(this, &Drawable::registryIndex);
}

void Drawable::OnDisable() {
    Drawables().Remove(this, &Drawable::registryIndex);
}

const std::vector<Drawable*>& Drawable::AllEnabled() {
    return Drawables().Items();
}

void BuildDrawList(DrawList& list) {
    list.Clear();
    std::vector<Drawable*> visible;
    for (Camera* camera : Camera::All()) {
        visible.clear();
        for (Drawable* d : Drawables().Items())
            if (camera->Shows(d->Object().Layer())) visible.push_back(d);
        // Sequence numbers differ between drawables, so ties always resolve the same way although
        // std::sort is not stable.
        std::sort(visible.begin(), visible.end(), [](Drawable* a, Drawable* b) {
            double za = a->Object().WorldTransform().z, zb = b->Object().WorldTransform().z;
            if (za != zb) return za > zb;
            if (a->SortOrder != b->SortOrder) return a->SortOrder < b->SortOrder;
            return a->Sequence() < b->Sequence();
        });
        glm::vec3 at = camera->Object().Position();
        DrawContext context{list,
                            *camera,
                            camera->PixelsPerUnit(),
                            {at.x, at.y},
                            {Screen::Width() / 2.0f, Screen::Height() / 2.0f}};
        const bool anyClip = ClipRegion::EnabledCount() > 0;
        for (Drawable* d : visible) {
            // The context points at this local only during the Draw below; each pass sets the
            // pointer again, or to null.
            PixelRect clip;
            context.clip = anyClip && ClipFor(d->Object(), context, clip) ? &clip : nullptr;
            d->Draw(context);
        }
        // Counts the batches of this camera and those before it; a later camera with blur replaces
        // both values.
        if (camera->Blur > 0) {
            list.blurBefore = list.batches.size();
            list.blurAmount = camera->Blur;
        }
    }
}

std::vector<int> SpriteGroupsInUse() {
    std::vector<int> groups;
    for (auto* r : SpriteRenderer::All()) {
        // A negative group means none, and each group is listed once.
        int g = r->SpriteGroup();
        if (g >= 0 && std::find(groups.begin(), groups.end(), g) == groups.end()) groups.push_back(g);
    }
    return groups;
}

void ReleaseUnusedAssets() {
    SpriteLibrary::Instance().ReleaseUnused(SpriteGroupsInUse());
}

}  // namespace engine
