// librsvg draws the SVG onto a cairo image surface; cairo encodes it as PNG in memory.
#include "cli/PngRaster.h"

#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>

namespace grafida::cli {
namespace {

// These deleters let unique_ptr free the librsvg handle, the GLib errors, the cairo surface and
// the context on every early return below.
struct HandleRelease {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextRelease {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// cairo refuses image surfaces wider or higher than this.
constexpr double kLargestSide = 32767;

// This is cairo's PNG write callback; closure is the string passed in RenderSvgToPng, and each
// encoded piece is appended to it.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::optional<std::string> RenderSvgToPng(std::string_view svg, double scale) {
    // Written as !(scale > 0) so that NaN is rejected as well as zero and negative values.
    if (!(scale > 0))
        return std::nullopt;
    GError* rawError = nullptr;
    const std::unique_ptr<RsvgHandle, HandleRelease> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &rawError));
    // The error is owned at once, so it is freed whether or not a handle was made.
    const std::unique_ptr<GError, ErrorRelease> readError(rawError);
    if (!handle)
        return std::nullopt;

    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || !(width > 0) ||
        !(height > 0))
        return std::nullopt;
    // Rounding up covers every partial pixel: a width of 100.4 at scale 2 gives 201 pixels.
    const double pixelsWide = std::ceil(width * scale);
    const double pixelsHigh = std::ceil(height * scale);
    // Checking before the int cast keeps the cast in range and avoids a surface cairo would
    // refuse.
    if (pixelsWide > kLargestSide || pixelsHigh > kLargestSide)
        return std::nullopt;

    const std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    const std::unique_ptr<cairo_t, ContextRelease> context(cairo_create(surface.get()));
    // White underneath, so a drawing without its own background is not transparent.
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_paint(context.get());
    // Scaling comes after the white paint, so the paint covers the whole surface and the document
    // is then drawn at its own size times scale.
    cairo_scale(context.get(), scale, scale);
    const RsvgRectangle viewport{0, 0, width, height};
    rawError = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), context.get(), &viewport, &rawError);
    const std::unique_ptr<GError, ErrorRelease> drawError(rawError);
    if (!drawn || cairo_status(context.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;

    // Flushing makes pending drawing reach the pixel data before it is encoded.
    cairo_surface_flush(surface.get());
    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}

} // namespace grafida::cli
