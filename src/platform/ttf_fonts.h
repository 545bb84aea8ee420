#pragma once
/// Text lines rasterised with SDL_ttf. Latin, Turkish and Cyrillic come from the game's main
/// face; Chinese, and anything else the main face lacks, from the second face. Rendered lines are
/// cached and freed when they have not been drawn for a few seconds.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/fonts.h"

namespace platform {

class TtfFonts final : public engine::Fonts {
  public:
    /// Opens both faces from the folder ("Lato-Black.ttf", "wqy-microhei.ttf"). Null when one is missing.
    static std::unique_ptr<TtfFonts> Open(const std::string& folder, std::string& error);
    ~TtfFonts() override;

    /// Where rendered lines go; null measures only.
    void SetRenderer(engine::Renderer* renderer);

    float Width(std::string_view utf8, int pixelSize) override;
    float LineHeight(int pixelSize) override;
    float Ascent(int pixelSize) override;
    bool Covers(char32_t codePoint) override;
    Line Render(std::string_view utf8, int pixelSize, int outlinePixels) override;
    void EndFrame() override;

  private:
    TtfFonts() = default;
    enum Face { Main = 0, Second = 1 };
    TTF_Font* Get(Face face, int pixelSize, int outline);
    Face FaceFor(char32_t c);

    std::string paths[2];
    std::map<std::tuple<int, int, int>, TTF_Font*> open;
    struct Cached {
        Line line;
        long long lastUsed = 0;
    };
    std::map<std::tuple<std::string, int, int>, Cached> lines;
    engine::Renderer* renderer = nullptr;
    long long frame = 0;
};

}  // namespace platform
