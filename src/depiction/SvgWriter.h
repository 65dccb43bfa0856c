#pragma once
// The drawing as an SVG document: bonds as lines, aromatic rings as circles, every
// atom label a text element of its own (class "atom-label", id "atom-N"), so a
// drawing program or a search finds and edits each number.

#include "depiction/Drawing.h"
#include "depiction/Highlight.h"

#include <string>

namespace grafida {

std::string DrawingToSvg(const TDrawing& drawing, const THighlight& highlight = {});

} // namespace grafida
