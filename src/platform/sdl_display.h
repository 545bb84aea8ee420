#pragma once
/// The game's window: an SDL window with an accelerated renderer that draws the engine's draw
/// lists. The game's screen has a fixed size in pixels, chosen at start as on a phone; the window
/// may be resized and letterboxes that screen. Window and input events feed the engine.

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render.h"

namespace platform {

struct DisplayOptions {
    int width = 0;  // 0: the largest 10:16 screen that fits the desktop
    int height = 0;
    std::string title = "Vellmoor";
    int windowWidth = 0;  // 0: the window opens at the screen's size
    int windowHeight = 0;
};

class SdlDisplay final : public engine::Renderer {
  public:
    /// Opens the window, or returns null with a one-line reason.
    static std::unique_ptr<SdlDisplay> Open(const DisplayOptions& options, std::string& error);
    ~SdlDisplay() override;

    engine::TextureId CreateTexture(const engine::Image& image) override;
    void DestroyTexture(engine::TextureId texture) override;
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Present(const engine::DrawList& list) override;
    bool Capture(engine::Image& image) override;

    /// Feeds window and input events to the engine; asks the app to quit when the window closes.
    void PumpEvents();
    /// False while the window is minimised or hidden: nothing is drawn then.
    bool Visible() const;
    /// The list the window shows now, and whether the window asked for its picture again (it was
    /// uncovered or resized) since.
    const engine::DrawList& Shown() const { return shown; }
    bool MustRedraw() const { return redraw; }
    SDL_Window* Window() const { return window; }

  private:
    SdlDisplay() = default;
    SDL_Texture* MakeTarget(int w, int h);
    bool HasScreenTexture();
    bool HasBlurTextures();
    bool FillsWindow() const;
    /// Clears the current target to the list's colour and draws the list, blurred where asked.
    void DrawScreen(const engine::DrawList& list, bool blur);
    void DrawBatches(const engine::DrawList& list, std::size_t from, std::size_t to);
    void BlurScreen(float amount);
    void LayOver(SDL_Texture* texture, float weight);
    SDL_Rect Letterbox() const;
    glm::vec2 ToScreen(int windowX, int windowY) const;
    void HandleTouch(const SDL_TouchFingerEvent& finger);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Made when first needed: the game's screen, for a blur or a window of another size, and the
    // blur's two smaller copies.
    SDL_Texture* screen = nullptr;
    SDL_Texture* blurA = nullptr;  // quarter size
    SDL_Texture* blurB = nullptr;  // eighth size
    engine::DrawList shown;        // the last list presented, for Capture
    SDL_BlendMode premultiplied{};
    int width = 0, height = 0;
    int drawCalls = 0;
    bool redraw = true;
    engine::TextureId nextTexture = 1;
    std::unordered_map<engine::TextureId, SDL_Texture*> textures;
};

}  // namespace platform
