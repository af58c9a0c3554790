/*
 * Mix blends two colours linearly, so Lighter and Darker move a colour a fraction t towards white
 * or towards the ink. Source sets a colour with an alpha on cairo.
 */
#include "tools/assetgen/art/paint/Palette.h"

namespace tw::art {

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

Rgb Lighter(Rgb c, double t) {
    return Mix(c, pal::White, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, pal::Ink, t);
}

void Source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha);
}

} // namespace tw::art
