#pragma once
/// Draws a picture the game made or fetched while running (a news tile's download), rather than
/// one packed into the atlases. The picture's texture is made on the display the first time it is
/// drawn and freed with the component, so a picture costs the display nothing until it shows.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/drawable.h"
#include "engine/picture.h"

namespace engine {

class Renderer;

class PictureRenderer : public Drawable {
  public:
    /// Shows the picture at pixelsPerUnit pixels a design unit; its lower left corner stands at
    /// the object's origin. A picture with no pixels shows nothing.
    void SetPicture(Picture picture, float pixelsPerUnit);
    bool HasPicture() const { return picture.width > 0 && picture.height > 0; }
    /// The picture's size in design units.
    glm::vec2 Size() const;
    const Picture& GetPicture() const { return picture; }

    glm::vec4 Color{1, 1, 1, 1};

    /// The display that makes the textures; null while the game runs without one. Textures made
    /// on an earlier display are freed there and made again on the new one when next drawn.
    static void SetDisplay(Renderer* display);
    /// Textures made and not yet freed, on any display.
    static int LiveTextures();

    void Draw(DrawContext& context) override;
    void Awake() override;
    void OnDestroy() override;

  private:
    void FreeTexture();

    Picture picture;
    float pixelsPerUnit = 1;
    TextureId texture = 0;
    Renderer* madeOn = nullptr;
    int allIndex = -1;
};

}  // namespace engine
