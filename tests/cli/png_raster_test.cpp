/*
 * Checks RenderSvgToPng by decoding the PNG it returns back into a cairo image surface, read from
 * memory, and then reading single pixels and the image size. The tests also list inputs it must
 * refuse: empty, unparsable or unfinished SVG, a zero side, an oversized side, and a scale of zero
 * or below.
 */
#include "cli/PngRaster.h"

#include <cairo.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace grafida::cli {
namespace {

// Lets a unique_ptr own the decoded surface and destroy it when it goes out of scope.
struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

// The read position into the PNG bytes. It lives only inside Decode, since cairo reads everything
// within the call that creates the surface.
struct PngReader {
    const std::string& bytes;
    size_t at = 0;
};

// cairo's read callback. It fails instead of giving fewer bytes than asked for; at never exceeds
// the size, so the subtraction cannot wrap.
cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
    auto& reader = *static_cast<PngReader*>(closure);
    if (reader.bytes.size() - reader.at < length)
        return CAIRO_STATUS_READ_ERROR;
    reader.bytes.copy(reinterpret_cast<char*>(data), length, reader.at);
    reader.at += length;
    return CAIRO_STATUS_SUCCESS;
}

Surface Decode(const std::string& png) {
    PngReader reader{png};
    return Surface(cairo_image_surface_create_from_png_stream(ReadBytes, &reader));
}

// The pixel as 0xAARRGGBB.
std::uint32_t Pixel(cairo_surface_t* surface, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// A drawing with no background of its own comes out on white, its shapes where the
// scale puts them, the size rounded up to whole pixels.
TEST(PngRaster, DrawsOnWhiteAtTheScale) {
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10.2\" height=\"6\" "
                            "viewBox=\"0 0 10.2 6\"><rect x=\"5\" y=\"0\" width=\"5\" height=\"6\" "
                            "fill=\"#000000\"/></svg>";
    // At scale 3 the 10.2 × 6 drawing is 30.6 × 18, rounded up to 31 × 18 pixels. The rectangle
    // from x 5 to 10 covers pixel columns 15 to 29, so columns 14 and 30 stay white.
    const auto png = RenderSvgToPng(svg, 3);
    ASSERT_TRUE(png);
    const Surface surface = Decode(*png);
    ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
    cairo_surface_flush(surface.get());
    EXPECT_EQ(cairo_image_surface_get_width(surface.get()), 31);
    EXPECT_EQ(cairo_image_surface_get_height(surface.get()), 18);
    EXPECT_EQ(Pixel(surface.get(), 0, 0), 0xffffffffu);
    EXPECT_EQ(Pixel(surface.get(), 14, 17), 0xffffffffu);
    EXPECT_EQ(Pixel(surface.get(), 15, 0), 0xff000000u);
    EXPECT_EQ(Pixel(surface.get(), 29, 17), 0xff000000u);
    EXPECT_EQ(Pixel(surface.get(), 30, 9), 0xffffffffu);
}

// A width of 40000 at scale 1 and a non-positive scale are refused, as are empty, unparsable,
// unfinished and zero-width input. The same 4 × 4 square renders at scale 1.
TEST(PngRaster, RefusesWhatItCannotDraw) {
    const std::string square = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
    for (const auto& [svg, scale] : std::initializer_list<std::pair<std::string, double>>{
             {"", 2},
             {"not an svg at all", 2},
             {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"", 2},
             {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"4\"/>", 2},
             {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40000\" height=\"4\"/>", 1},
             {square, 0},
             {square, -1}})
        EXPECT_FALSE(RenderSvgToPng(svg, scale)) << svg << " at " << scale;
    EXPECT_TRUE(RenderSvgToPng(square, 1));
}

} // namespace
} // namespace grafida::cli
