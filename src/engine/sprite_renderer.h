#pragma once
/// Draws one sprite at its object: plain, nine-sliced to a size, tiled over a size, filled from
/// one edge (bars), or filled round from the top (cooldowns). Colour multiplies the sprite;
/// Tint adds light (enemies flash with it when hit).

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/drawable.h"

namespace engine {

struct Sprite;

enum class SpriteMode { Simple, Sliced, Tiled, Filled, Radial };
enum class FillOrigin { Left, Right, Bottom, Top };

class SpriteRenderer : public Drawable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string_view sprite) { SetSprite(sprite); }

    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return spriteName; }
    const Sprite* GetSprite() const { return Resolve(); }
    /// The sprite's own size in design units, zero when it is missing.
    glm::vec2 NaturalSize() const;

    SpriteMode Mode = SpriteMode::Simple;
    /// Size for sliced, tiled and filled drawing; zero means the sprite's own size.
    glm::vec2 Size{0, 0};
    glm::vec4 Color{1, 1, 1, 1};
    glm::vec3 Tint{0, 0, 0};
    bool FlipX = false;
    bool FlipY = false;
    float Fill = 1;
    FillOrigin Origin = FillOrigin::Left;

    void Draw(DrawContext& context) override;
    int SpriteGroup() const override;

    static const std::vector<SpriteRenderer*>& All();
    void Awake() override;
    void OnDestroy() override;

  private:
    void DrawSimple(DrawContext& c, const Affine& t, glm::vec4 colour);
    void DrawSliced(DrawContext& c, const Affine& t, glm::vec4 colour);
    void DrawTiled(DrawContext& c, const Affine& t, glm::vec4 colour);
    void DrawFilled(DrawContext& c, const Affine& t, glm::vec4 colour);
    void DrawRadial(DrawContext& c, const Affine& t, glm::vec4 colour);
    glm::vec2 DrawSize() const;

    const Sprite* Resolve() const;

    std::string spriteName;
    mutable const Sprite* sprite = nullptr;
    mutable int generation = -1;
    int allIndex = -1;
};

}  // namespace engine
