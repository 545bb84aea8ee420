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
    /// Number of draw calls of the last frame.
    int LastDrawCalls() const { return drawCalls; }
    SDL_Window* Window() const { return window; }

  private:
    SdlDisplay() = default;
    void DrawBatches(const engine::DrawList& list, std::size_t from, std::size_t to);
    void BlurScreen(float amount);
    void LayOver(SDL_Texture* texture, float weight);
    SDL_Rect Letterbox() const;
    glm::vec2 ToScreen(int windowX, int windowY) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* screen = nullptr;  // the game's screen, drawn into every frame
    SDL_Texture* blurA = nullptr;   // quarter size
    SDL_Texture* blurB = nullptr;   // eighth size
    SDL_BlendMode premultiplied{};
    int width = 0, height = 0;
    int drawCalls = 0;
    engine::TextureId nextTexture = 1;
    std::unordered_map<engine::TextureId, SDL_Texture*> textures;
};

}  // namespace platform
