#pragma once
// Text set with the installed fonts (DejaVu, Liberation) through cairo.

#include "tools/assetgen/art/paint/Palette.h"

#include <string>

namespace tw::art {

enum class Face { Sans, SansBold, Condensed, CondensedBold, MonoBold };

void UseFace(cairo_t* cr, Face face, double size);
double TextWidth(cairo_t* cr, const std::string& text);
// Adds the text's outline to the path with its baseline starting at (x, y).
void TextPath(cairo_t* cr, const std::string& text, double x, double y);
// Draws text centred on x with the baseline at y, filled and optionally outlined.
void CentredText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill, double outline = 0,
                 Rgb outlineColor = pal::Ink);
// The same, aligned left.
void LeftText(cairo_t* cr, const std::string& text, double x, double y, Rgb fill, double outline = 0,
              Rgb outlineColor = pal::Ink);

} // namespace tw::art
