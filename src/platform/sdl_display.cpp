#include "platform/sdl_display.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/log.h"

namespace platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// The GL driver keeps allocations until the process ends and unloads itself first, which leaves
/// the leak checker unable to name, and so to pass over, what it kept. Pinned, the names stay.
void PinGraphicsDriver() {
    for (const char* library :
         {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0", "libLLVM-15.so.1",
          "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}
#else
void PinGraphicsDriver() {}
#endif

/// The largest 10:16 screen that fits the usable desktop.
void DefaultSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 600, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    int byHeight = usable.h * 10 / 16;
    w = std::max(200, std::min(usable.w, byHeight));
    h = w * 16 / 10;
}

/// The GLES 2 renderer compiles its shaders as they are first needed, where the desktop GL one
/// compiles every shader it has at start; with a software GL driver that is some megabytes for
/// pictures the game never draws. Either draws the same. Where GLES 2 cannot start, SDL's own
/// choice is taken.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::string_view(info.name) != "opengles2") continue;
        // A renderer chosen by name draws each call at once unless told to gather them.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, i, flags)) return renderer;
        break;
    }
    return SDL_CreateRenderer(window, -1, flags);
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const DisplayOptions& options, std::string& error) {
    PinGraphicsDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Without a desktop SDL falls back to drawing nowhere; that is only wanted when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    auto display = std::unique_ptr<SdlDisplay>(new SdlDisplay());
    display->width = options.width;
    display->height = options.height;
    if (display->width <= 0 || display->height <= 0) DefaultSize(display->width, display->height);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const bool windowGiven = options.windowWidth > 0 && options.windowHeight > 0;
    display->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       windowGiven ? options.windowWidth : display->width,
                                       windowGiven ? options.windowHeight : display->height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    display->renderer = CreateRenderer(display->window);
    if (!display->renderer) {
        error = std::string("no accelerated renderer: ") + SDL_GetError();
        return nullptr;
    }
    display->premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetRenderDrawBlendMode(display->renderer, display->premultiplied);
    SDL_DisableScreenSaver();
    return display;
}

SDL_Texture* SdlDisplay::MakeTarget(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, w), std::max(1, h));
    if (!t) {
        engine::LogOnce(std::string("the renderer cannot draw into textures: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, premultiplied);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool SdlDisplay::HasScreenTexture() {
    if (!screen) screen = MakeTarget(width, height);
    return screen != nullptr;
}

bool SdlDisplay::HasBlurTextures() {
    if (!blurA) blurA = MakeTarget(width / 4, height / 4);
    if (!blurB) blurB = MakeTarget(width / 8, height / 8);
    return blurA && blurB;
}

SdlDisplay::~SdlDisplay() {
    for (auto& [id, texture] : textures)
        SDL_DestroyTexture(texture);
    if (blurB) SDL_DestroyTexture(blurB);
    if (blurA) SDL_DestroyTexture(blurA);
    if (screen) SDL_DestroyTexture(screen);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

engine::TextureId SdlDisplay::CreateTexture(const engine::Image& image) {
    if (image.width <= 0 || image.height <= 0) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) {
        engine::LogError(std::string("cannot create a texture: ") + SDL_GetError());
        return 0;
    }
    // The blend expects premultiplied colour; an atlas page arrives so, anything else is copied.
    if (image.premultiplied) {
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    } else {
        engine::Image copy = image;
        engine::Premultiply(copy);
        SDL_UpdateTexture(texture, nullptr, copy.pixels.data(), image.width * 4);
    }
    SDL_SetTextureBlendMode(texture, premultiplied);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    engine::TextureId id = nextTexture++;
    textures[id] = texture;
    return id;
}

void SdlDisplay::DestroyTexture(engine::TextureId id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    SDL_DestroyTexture(it->second);
    textures.erase(it);
}

void SdlDisplay::DrawBatches(const engine::DrawList& list, std::size_t from, std::size_t to) {
    static_assert(sizeof(engine::Vertex) == 20);
    std::vector<SDL_Vertex> vertices;
    for (std::size_t b = from; b < to && b < list.batches.size(); ++b) {
        const engine::DrawBatch& batch = list.batches[b];
        if (batch.indexCount == 0) continue;
        if (batch.clipped) {
            SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
            SDL_RenderSetClipRect(renderer, &clip);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            auto it = textures.find(batch.texture);
            if (it == textures.end()) continue;
            texture = it->second;
        }
        // Copy out the vertices this batch uses, so that each call sends only its own.
        vertices.clear();
        std::vector<int> indices;
        indices.reserve(batch.indexCount);
        std::uint32_t lo = UINT32_MAX, hi = 0;
        for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
            std::uint32_t v = list.indices[batch.firstIndex + i];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        for (std::uint32_t v = lo; v <= hi; ++v) {
            const engine::Vertex& s = list.vertices[v];
            vertices.push_back({{s.x, s.y}, {s.r, s.g, s.b, s.a}, {s.u, s.v}});
        }
        for (std::uint32_t i = 0; i < batch.indexCount; ++i)
            indices.push_back(static_cast<int>(list.indices[batch.firstIndex + i] - lo));
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        ++drawCalls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

void SdlDisplay::BlurScreen(float amount) {
    // Down to a quarter, then an eighth, and back up through linear filtering: a soft, cheap blur.
    // Each softer picture is laid over the sharper one by how much of it is asked for, so that a
    // blur growing in or fading away does so smoothly rather than in two steps.
    amount = std::clamp(amount, 0.0f, 1.0f);
    SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(blurA, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, blurA);
    SDL_RenderCopy(renderer, screen, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, blurB);
    SDL_RenderCopy(renderer, blurA, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, screen);
    SDL_SetTextureBlendMode(screen, premultiplied);
    SDL_SetTextureBlendMode(blurA, premultiplied);
    SDL_SetTextureBlendMode(blurB, premultiplied);
    LayOver(blurA, std::min(amount * 2, 1.0f));
    if (amount > 0.5f) LayOver(blurB, amount * 2 - 1);
    drawCalls += amount > 0.5f ? 4 : 3;
}

void SdlDisplay::LayOver(SDL_Texture* texture, float weight) {
    // Premultiplied colour: scaling colour and alpha alike fades the picture in over what is there.
    const auto w = static_cast<Uint8>(std::lround(std::clamp(weight, 0.0f, 1.0f) * 255));
    SDL_SetTextureColorMod(texture, w, w, w);
    SDL_SetTextureAlphaMod(texture, w);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SDL_Rect SdlDisplay::Letterbox() const {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ww, &wh);
    float scale = std::min(static_cast<float>(ww) / width, static_cast<float>(wh) / height);
    int w = static_cast<int>(width * scale), h = static_cast<int>(height * scale);
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}

bool SdlDisplay::FillsWindow() const {
    int ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &ww, &wh);
    return ww == width && wh == height;
}

void SdlDisplay::DrawScreen(const engine::DrawList& list, bool blur) {
    SDL_SetRenderDrawColor(renderer, list.clearR, list.clearG, list.clearB, 255);
    SDL_RenderClear(renderer);
    std::size_t split = blur ? std::min(list.blurBefore, list.batches.size()) : 0;
    DrawBatches(list, 0, split);
    if (split > 0) BlurScreen(list.blurAmount);
    DrawBatches(list, split, list.batches.size());
}

void SdlDisplay::Present(const engine::DrawList& list) {
    drawCalls = 0;
    shown = list;
    redraw = false;
    const bool blur = list.blurAmount > 0 && list.blurBefore > 0 && HasBlurTextures();
    // A window of the screen's own size is drawn into directly. Only a blur, which reads back what
    // lies beneath it, or a window of another size needs the picture drawn into a texture first:
    // that costs the software rasteriser a whole extra pass over the screen every frame.
    if (!blur && FillsWindow()) {
        SDL_SetRenderTarget(renderer, nullptr);
        DrawScreen(list, false);
        SDL_RenderPresent(renderer);
        return;
    }
    if (!HasScreenTexture()) return;
    SDL_SetRenderTarget(renderer, screen);
    DrawScreen(list, blur);

    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect box = Letterbox();
    SDL_SetTextureBlendMode(screen, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, screen, nullptr, &box);
    SDL_SetTextureBlendMode(screen, premultiplied);
    ++drawCalls;
    SDL_RenderPresent(renderer);
}

bool SdlDisplay::Capture(engine::Image& image) {
    // What was shown is drawn again into the screen texture, which may never have been used.
    if (!HasScreenTexture()) return false;
    const int calls = drawCalls;
    SDL_SetRenderTarget(renderer, screen);
    DrawScreen(shown, shown.blurAmount > 0 && shown.blurBefore > 0 && HasBlurTextures());
    drawCalls = calls;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.pixels.data(),
                                   width * 4) == 0;
    SDL_SetRenderTarget(renderer, nullptr);
    // The screen holds premultiplied colour over an opaque background, so alpha is already 255.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return ok;
}

glm::vec2 SdlDisplay::ToScreen(int windowX, int windowY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    float sx = ww > 0 ? static_cast<float>(pw) / ww : 1, sy = wh > 0 ? static_cast<float>(ph) / wh : 1;
    SDL_Rect box = Letterbox();
    return {(windowX * sx - box.x) * width / std::max(1, box.w),
            (windowY * sy - box.y) * height / std::max(1, box.h)};
}

bool SdlDisplay::Visible() const {
    Uint32 flags = SDL_GetWindowFlags(window);
    return !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

namespace {

void LeaveGame() {
    engine::App::SetBackground(true);
    engine::App::Quit();
}

/// A window shown again, uncovered or resized must be drawn again; one minimised or hidden goes to
/// the background, and one closed leaves the game.
void HandleWindowEvent(const SDL_WindowEvent& window, bool& redraw) {
    switch (window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redraw = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            redraw = true;
            engine::App::SetBackground(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            engine::App::SetBackground(true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            LeaveGame();
            break;
        default:
            break;
    }
}

/// Escape and a device's back key are the back key; the letters are handed on for the test
/// builds' keys. A key held down is heard once.
void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        engine::Input::QueueBack();
    else if (code >= SDLK_a && code <= SDLK_z)
        engine::Input::QueueKey(static_cast<char>('a' + (code - SDLK_a)));
}

}  // namespace

void SdlDisplay::HandleTouch(const SDL_TouchFingerEvent& finger) {
    // A finger's place comes as a share of the window's size.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const glm::vec2 at = ToScreen(static_cast<int>(finger.x * ww), static_cast<int>(finger.y * wh));
    if (finger.type == SDL_FINGERDOWN)
        engine::Input::QueuePress(at);
    else if (finger.type == SDL_FINGERUP)
        engine::Input::QueueRelease(at);
    else
        engine::Input::QueueMove(at);
}

void SdlDisplay::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                LeaveGame();
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(e.window, redraw);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine::Input::QueuePress(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    engine::Input::QueueRelease(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                engine::Input::QueueMove(ToScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                // The wheel acts on what lies under the pointer. Its turns come already the way
                // round the desktop is set to scroll ("natural" or not), so they are kept as given.
                engine::Input::QueueMove(ToScreen(e.wheel.mouseX, e.wheel.mouseY));
                engine::Input::QueueWheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                HandleTouch(e.tfinger);
                break;
            case SDL_KEYDOWN:
                HandleKeyDown(e.key);
                break;
            default:
                break;
        }
    }
}

}  // namespace platform
