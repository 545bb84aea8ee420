/*
 * Draws a sprite around its object's origin in the way Mode selects. Draw first calls Resolve,
 * which refreshes the cached sprite pointer when the library's generation has moved on, then sets
 * the page texture and passes control to the method for the mode. Those methods and DrawSize read
 * the cached pointer unchecked, so they rely on Draw having resolved it. Local y points up while
 * texture v runs down, hence the crossed tops and bottoms in the arithmetic.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/registry.h"
#include "engine/sprites.h"

namespace engine {
namespace {

Registry<SpriteRenderer>& Renderers() {
    static Registry<SpriteRenderer> all;
    return all;
}

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

void SpriteRenderer::Awake() {
    Renderers().Add(this, &SpriteRenderer::allIndex);
}

void SpriteRenderer::OnDestroy() {
    Renderers().Remove(this, &SpriteRenderer::allIndex);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() {
    return Renderers().Items();
}

// Does nothing while both the name and the generation match, so repeating a name costs little.
// Otherwise generation goes to -1, a value the library's count from 0 upwards does not hold, which
// forces Resolve to look the name up.
void SpriteRenderer::SetSprite(std::string_view name) {
    if (name == spriteName && generation == SpriteLibrary::Instance().Generation()) return;
    spriteName = name;
    generation = -1;
    Resolve();
}

// Sprite pointers die when the library is cleared, and Clear raises the generation, so comparing
// the numbers detects a stale pointer without touching it. A missing sprite is cached as null too,
// and is not looked up again until the name or the generation changes.
const Sprite* SpriteRenderer::Resolve() const {
    auto& library = SpriteLibrary::Instance();
    if (generation != library.Generation()) {
        generation = library.Generation();
        sprite = spriteName.empty() ? nullptr : library.Find(spriteName);
    }
    return sprite;
}

glm::vec2 SpriteRenderer::NaturalSize() const {
    const Sprite* s = Resolve();
    return s ? s->size : glm::vec2(0, 0);
}

int SpriteRenderer::SpriteGroup() const {
    const Sprite* s = Resolve();
    return s ? s->group : -1;
}

glm::vec2 SpriteRenderer::DrawSize() const {
    // Size counts as unset only when neither axis is above zero; {100, 0} is returned as it
    // stands.
    if (Mode == SpriteMode::Simple || (Size.x <= 0 && Size.y <= 0)) return sprite->size;
    return Size;
}

void SpriteRenderer::Draw(DrawContext& c) {
    if (!Resolve() || Color.a <= 0) return;
    c.list.UseTexture(SpriteLibrary::Instance().Texture(*sprite), c.clip);
    const Affine& t = Object().WorldTransform();
    auto drawWith = [&](glm::vec4 colour) {
        switch (Mode) {
            case SpriteMode::Simple:
                DrawSimple(c, t, colour);
                break;
            case SpriteMode::Sliced:
                DrawSliced(c, t, colour);
                break;
            case SpriteMode::Tiled:
                DrawTiled(c, t, colour);
                break;
            case SpriteMode::Filled:
                DrawFilled(c, t, colour);
                break;
            case SpriteMode::Radial:
                DrawRadial(c, t, colour);
                break;
        }
    };
    drawWith(Color);
    if (Tint.r > 0 || Tint.g > 0 || Tint.b > 0) {
        // Alpha 0 with colour: the blend adds the sprite's light times the tint.
        glm::vec4 add{Tint.r, Tint.g, Tint.b, 0};
        // The second pass repeats the same shape on top of the first. Remembering where its
        // vertices begin lets the loop recolour those alone and leave the first pass as it was.
        auto before = c.list.vertices.size();
        drawWith({1, 1, 1, 1});
        for (auto i = before; i < c.list.vertices.size(); ++i) {
            Vertex& v = c.list.vertices[i];
            // Scaling by Color.a fades the flash with the sprite: a tint of 0.5 at alpha 0.5 gives
            // 0.25, stored as 63. The clamp keeps the product within what a byte can hold.
            v.r = static_cast<std::uint8_t>(std::clamp(add.r * Color.a, 0.0f, 1.0f) * 255);
            v.g = static_cast<std::uint8_t>(std::clamp(add.g * Color.a, 0.0f, 1.0f) * 255);
            v.b = static_cast<std::uint8_t>(std::clamp(add.b * Color.a, 0.0f, 1.0f) * 255);
            v.a = 0;
        }
    }
}

void SpriteRenderer::DrawSimple(DrawContext& c, const Affine& t, glm::vec4 colour) {
    // The pivot is measured from the top-left corner and lands on the origin: a 40 by 20 sprite
    // with pivot (10, 5) spans x -10 to 30 and y -15 to 5.
    glm::vec2 min{-sprite->pivot.x, sprite->pivot.y - sprite->size.y};
    glm::vec2 max{sprite->size.x - sprite->pivot.x, sprite->pivot.y};
    c.LocalQuad(t, min, max, {sprite->u0, sprite->v0}, {sprite->u1, sprite->v1}, colour, FlipX, FlipY);
}

void SpriteRenderer::DrawSliced(DrawContext& c, const Affine& t, glm::vec4 colour) {
    glm::vec2 size = DrawSize();
    glm::vec2 frac = sprite->pivot / sprite->size;
    float x0 = -frac.x * size.x, x3 = x0 + size.x;
    float y3 = frac.y * size.y, y0 = y3 - size.y;  // y0 bottom, y3 top
    // Borders shrink together when the size is smaller than both borders.
    float sx = std::min(1.0f, size.x / std::max(1e-3f, sprite->left + sprite->right));
    // With top and bottom borders of 20 and a height of 30, sy is 0.75 and each border takes 15,
    // leaving no middle row. The 1e-3 floor prevents a division by zero for a sprite without
    // borders.
    float sy = std::min(1.0f, size.y / std::max(1e-3f, sprite->top + sprite->bottom));
    float xs[4] = {x0, x0 + sprite->left * sx, x3 - sprite->right * sx, x3};
    float ys[4] = {y3, y3 - sprite->top * sy, y0 + sprite->bottom * sy, y0};  // top to bottom
    float du = sprite->u1 - sprite->u0, dv = sprite->v1 - sprite->v0;
    // The texture is cut at the full borders, not the shrunken ones, so a squeezed border still
    // shows its whole picture.
    float us[4] = {sprite->u0, sprite->u0 + du * sprite->left / sprite->size.x,
                   sprite->u1 - du * sprite->right / sprite->size.x, sprite->u1};
    float vs[4] = {sprite->v0, sprite->v0 + dv * sprite->top / sprite->size.y,
                   sprite->v1 - dv * sprite->bottom / sprite->size.y, sprite->v1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
            c.LocalQuad(t, {xs[col], ys[row + 1]}, {xs[col + 1], ys[row]}, {us[col], vs[row]},
                        {us[col + 1], vs[row + 1]}, colour);
        }
}

void SpriteRenderer::DrawTiled(DrawContext& c, const Affine& t, glm::vec4 colour) {
    glm::vec2 size = DrawSize();
    glm::vec2 frac = sprite->pivot / sprite->size;
    float left = -frac.x * size.x, top = frac.y * size.y;
    float tw = sprite->size.x, th = sprite->size.y;
    for (float y = 0; y < size.y - 1e-3f; y += th)
        for (float x = 0; x < size.x - 1e-3f; x += tw) {
            // The last column and row are cropped, texture included: a width of 100 over tiles of
            // 40 gives 40, 40 and 20, the last showing the left half of the sprite.
            float w = std::min(tw, size.x - x), h = std::min(th, size.y - y);
            glm::vec2 uvMax{sprite->u0 + (sprite->u1 - sprite->u0) * w / tw,
                            sprite->v0 + (sprite->v1 - sprite->v0) * h / th};
            c.LocalQuad(t, {left + x, top - y - h}, {left + x + w, top - y}, {sprite->u0, sprite->v0}, uvMax,
                        colour);
        }
}

void SpriteRenderer::DrawFilled(DrawContext& c, const Affine& t, glm::vec4 colour) {
    float f = std::clamp(Fill, 0.0f, 1.0f);
    if (f <= 0) return;
    glm::vec2 size = DrawSize();
    glm::vec2 frac = sprite->pivot / sprite->size;
    glm::vec2 min{-frac.x * size.x, frac.y * size.y - size.y}, max{min.x + size.x, frac.y * size.y};
    glm::vec2 uvMin{sprite->u0, sprite->v0}, uvMax{sprite->u1, sprite->v1};
    // Position and texture are cut by the same share, so the picture is uncovered, not squeezed.
    // Bottom moves uvMin.y and Top moves uvMax.y because v0 is the sprite's top and v1 its bottom.
    switch (Origin) {
        case FillOrigin::Left:
            max.x = min.x + size.x * f;
            uvMax.x = uvMin.x + (sprite->u1 - sprite->u0) * f;
            break;
        case FillOrigin::Right:
            min.x = max.x - size.x * f;
            uvMin.x = uvMax.x - (sprite->u1 - sprite->u0) * f;
            break;
        case FillOrigin::Bottom:
            max.y = min.y + size.y * f;
            uvMin.y = uvMax.y - (sprite->v1 - sprite->v0) * f;
            break;
        case FillOrigin::Top:
            min.y = max.y - size.y * f;
            uvMax.y = uvMin.y + (sprite->v1 - sprite->v0) * f;
            break;
    }
    c.LocalQuad(t, min, max, uvMin, uvMax, colour, FlipX, FlipY);
}

void SpriteRenderer::DrawRadial(DrawContext& c, const Affine& t, glm::vec4 colour) {
    float f = std::clamp(Fill, 0.0f, 1.0f);
    if (f <= 0) return;
    glm::vec2 size = DrawSize();
    glm::vec2 frac = sprite->pivot / sprite->size;
    glm::vec2 min{-frac.x * size.x, frac.y * size.y - size.y}, max{min.x + size.x, frac.y * size.y};
    glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    auto uvAt = [&](glm::vec2 p) {
        glm::vec2 k = (p - min) / (max - min);
        return glm::vec2{sprite->u0 + (sprite->u1 - sprite->u0) * k.x,
                         sprite->v1 - (sprite->v1 - sprite->v0) * k.y};
    };
    // A fan from the centre, clockwise from straight up, each ray cut at the rectangle's edge.
    auto edge = [&](float angle) {
        glm::vec2 d{std::sin(angle), std::cos(angle)};
        // Stretches the ray until its first axis meets the edge. With half (20, 10) at 45 degrees,
        // y is the limit: s is about 14.1 and the point lies (10, 10) from the centre.
        float s = 1.0f / std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
        return centre + d * s;
    };
    // A full turn takes 32 triangles and a smaller fill its share, rounded up: 0.25 gives 8 steps
    // of 11.25 degrees. The minimum of 1 also keeps the division by steps valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(f * 32)));
    Vertex mid = c.At(t.Apply(centre), uvAt(centre), colour);
    glm::vec2 prev = edge(0);
    for (int i = 1; i <= steps; ++i) {
        glm::vec2 next = edge(2 * Pi * f * i / steps);
        c.list.Triangle(mid, c.At(t.Apply(prev), uvAt(prev), colour),
                        c.At(t.Apply(next), uvAt(next), colour));
        prev = next;
    }
}

}  // namespace engine
