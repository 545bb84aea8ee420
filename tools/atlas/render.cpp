/*
 * Turns SVG text into straight-alpha pixels through librsvg and cairo. Both public renderers meet
 * in RenderInto, which parses the text, paints it on a fresh surface and has FromCairo convert the
 * result. Each call creates and releases its own handle, surface and context. A failure reported
 * by librsvg becomes a ContentError that carries the file and item names passed in, which serve no
 * other purpose there.
 */
#include "atlas/render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "atlas/error.h"

namespace atlas {
namespace {

// Two overloads let one deleter type serve the owning pointers of both the surface and the
// context.
struct CairoDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Cairo keeps premultiplied BGRA words; the atlas pages want straight RGBA bytes.
Image FromCairo(cairo_surface_t* surface, int width, int height) {
    // Pending drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Steps by the stride cairo reports, since a row may be longer than width * 4 bytes.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = image.At(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            // The new image is already zeroed, and going on would divide by zero below.
            if (a == 0) continue;
            // Adding half of a rounds to nearest: for a = 128 and c = 64, (16320 + 64) / 128 gives
            // 128. The limit of 255 guards the byte should c exceed a.
            const auto unmultiply = [a](unsigned c) {
                return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
            };
            out[0] = unmultiply((p >> 16) & 0xff);
            out[1] = unmultiply((p >> 8) & 0xff);
            out[2] = unmultiply(p & 0xff);
        }
    }
    return image;
}

Image RenderInto(const std::string& svg, int width, int height, double view_w, double view_h,
                 const std::string& file, const std::string& name) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown failure";
        if (error) g_error_free(error);
        throw ContentError(file, name, "librsvg refused it: " + message);
    }
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, view_w, view_h};
    const bool ok = rsvg_handle_render_document(handle, cr.get(), &viewport, &error);
    // Released before the result is checked, so the failing path does not leak it.
    g_object_unref(handle);
    if (!ok) {
        std::string message = error ? error->message : "unknown failure";
        if (error) g_error_free(error);
        throw ContentError(file, name, "librsvg could not render it: " + message);
    }
    return FromCairo(surface.get(), width, height);
}

}  // namespace

int PixelSize(double units, double scale) {
    // The small allowance absorbs floating-point noise: 0.1 * 30 comes out just above 3 and must
    // give 3 pixels, not 4. A true fraction such as 10.2 still becomes 11.
    return static_cast<int>(std::ceil(units * scale - 1e-6));
}

Image Render(const Drawing& drawing, double scale) {
    // The viewport is the exact scaled box, so one design unit is exactly `scale` pixels; the
    // surface rounds up and leaves any fraction of a pixel transparent.
    return RenderInto(drawing.svg, PixelSize(drawing.box.w, scale), PixelSize(drawing.box.h, scale),
                      drawing.box.w * scale, drawing.box.h * scale, drawing.sheet, drawing.outputs[0].name);
}

Image RenderDocument(const std::string& svg, int width, int height) {
    return RenderInto(svg, width, height, width, height, "contact sheet", "page");
}

}  // namespace atlas
