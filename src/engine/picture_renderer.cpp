/*
 * Keeps a decoded picture in memory and makes its texture on the current display when it is first
 * drawn. Components register in Awake and leave in OnDestroy, so that a change of display can
 * reach them and free what the old one made.
 */
#include "engine/picture_renderer.h"

#include "engine/registry.h"

namespace engine {
namespace {

Registry<PictureRenderer>& Pictures() {
    static Registry<PictureRenderer> all;
    return all;
}

Renderer* display = nullptr;
int liveTextures = 0;

}  // namespace

// The old display must still exist during this call, because textures are destroyed on the
// renderer that made them.
void PictureRenderer::SetDisplay(Renderer* value) {
    if (value == display) return;
    for (PictureRenderer* picture : Pictures().Items())
        picture->FreeTexture();
    display = value;
}

int PictureRenderer::LiveTextures() {
    return liveTextures;
}

void PictureRenderer::Awake() {
    Pictures().Add(this, &PictureRenderer::allIndex);
}

void PictureRenderer::OnDestroy() {
    FreeTexture();
    Pictures().Remove(this, &PictureRenderer::allIndex);
}

void PictureRenderer::SetPicture(Picture value, float unitPixels) {
    FreeTexture();
    picture = std::move(value);
    pixelsPerUnit = unitPixels > 0 ? unitPixels : 1;
}

// A picture 200 pixels wide at 2 pixels a unit is 100 units wide.
glm::vec2 PictureRenderer::Size() const {
    return {picture.width / pixelsPerUnit, picture.height / pixelsPerUnit};
}

// Clearing both fields makes a repeated call do nothing, so liveTextures drops once for each
// texture.
void PictureRenderer::FreeTexture() {
    if (texture && madeOn) {
        madeOn->DestroyTexture(texture);
        --liveTextures;
    }
    texture = 0;
    madeOn = nullptr;
}

void PictureRenderer::Draw(DrawContext& context) {
    if (!HasPicture() || Color.a <= 0 || !display) return;
    if (!texture) {
        Image image;
        image.width = picture.width;
        image.height = picture.height;
        image.pixels = picture.rgba;
        texture = display->CreateTexture(image);
        if (!texture) return;  // the display refused it; try again next frame
        madeOn = display;
        ++liveTextures;
    }
    context.list.UseTexture(texture, context.clip);
    context.LocalQuad(Object().WorldTransform(), {0, 0}, Size(), {0, 0}, {1, 1}, Color);
}

}  // namespace engine
