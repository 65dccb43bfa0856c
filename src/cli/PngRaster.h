#pragma once
// Turns an SVG document into PNG bytes without a display, for grafida-cli's pictures.

#include <optional>
#include <string>
#include <string_view>

namespace grafida::cli {

// The SVG drawn on white at scale times its own width and height (rounded up to whole
// pixels); nothing when the document cannot be read or drawn.
std::optional<std::string> RenderSvgToPng(std::string_view svg, double scale);

} // namespace grafida::cli
