/*
 * Renders one ArtList as a review PNG. Layout first places each picture on shelves across a
 * fixed-width sheet and reports the height needed. DrawContactSheet then paints a dark background
 * and a title, and for each picture draws a checkerboard, the picture scaled by its placement, and
 * a label underneath. WriteContactSheet encodes that sheet and writes it to a file.
 */
#include "tools/assetgen/art/ContactSheet.h"

#include "tools/assetgen/art/paint/Palette.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace tw::art {

namespace {
constexpr int SheetWidth = 1280;
constexpr int Margin = 8;
constexpr int LabelHeight = 14;
constexpr int TitleHeight = 26;
constexpr double MaxCellWidth = 300, MaxCellHeight = 200;

struct Placement {
    double X, Y, Scale;
};

// Takes the smallest of the zoom and the two scales that keep the picture within 300 by 200 times
// the zoom; for example, a 600x100 picture at zoom 1 gets min(1, 0.5, 2) = 0.5.
double FitScale(const ArtImage& img, double zoom) {
    return std::min(
        {zoom, MaxCellWidth * zoom / img.Picture.Width(), MaxCellHeight * zoom / img.Picture.Height()});
}

// Shelf layout: left to right, a new row when the sheet is full.
std::vector<Placement> Layout(const ArtList& list, double zoom, int& height) {
    std::vector<Placement> out;
    double x = Margin, y = TitleHeight, rowHeight = 0;
    for (const ArtImage& img : list.Images) {
        const double s = FitScale(img, zoom);
        // Each slot is at least 90 wide, so a narrow picture still leaves room for its label, and
        // its height includes the label strip below it.
        const double w = std::max(img.Picture.Width() * s, 90.0), h = img.Picture.Height() * s + LabelHeight;
        // The x > Margin test means a picture wider than the sheet stays on the current row when
        // that row is empty, so no empty row is ever left behind.
        if (x + w > SheetWidth - Margin && x > Margin) {
            x = Margin;
            y += rowHeight + Margin;
            rowHeight = 0;
        }
        out.push_back({x, y, s});
        x += w + Margin;
        rowHeight = std::max(rowHeight, h);
    }
    height = static_cast<int>(y + rowHeight + Margin);
    return out;
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Source(cr, Hex(0x3A3A46));
    cairo_paint(cr);
    Source(cr, Hex(0x4C4C5A));
    // Odd rows start one square in, so the lighter 8-pixel squares alternate like a board; squares
    // that run past the edge are cut off by the clip.
    for (int cy = 0; cy * 8 < h; ++cy)
        for (int cx = (cy & 1); cx * 8 < w; cx += 2)
            cairo_rectangle(cr, x + cx * 8, y + cy * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}
} // namespace

Canvas DrawContactSheet(const ArtList& list, double zoom) {
    int height = 0;
    const std::vector<Placement> places = Layout(list, zoom, height);
    Canvas sheet(SheetWidth, std::max(height, TitleHeight + Margin));
    cairo_t* cr = sheet.Cr();
    Source(cr, Hex(0x20202A));
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    Source(cr, pal::White);
    char title[160];
    std::snprintf(title, sizeof title, "%s  (%zu images)", list.Record.c_str(), list.Images.size());
    cairo_move_to(cr, Margin, 18);
    cairo_show_text(cr, title);

    cairo_set_font_size(cr, 9.5);
    for (size_t i = 0; i < list.Images.size(); ++i) {
        const ArtImage& img = list.Images[i];
        const Placement& p = places[i];
        const double w = img.Picture.Width() * p.Scale, h = img.Picture.Height() * p.Scale;
        Checker(cr, p.X, p.Y, w, h);
        cairo_save(cr);
        cairo_translate(cr, p.X, p.Y);
        cairo_scale(cr, p.Scale, p.Scale);
        cairo_set_source_surface(cr, img.Picture.Surface(), 0, 0);
        // Smooths the picture's pixels when it is drawn scaled.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        char label[160];
        std::snprintf(label, sizeof label, "%zu %s %dx%d", i, img.Name.c_str(), img.Picture.Width(),
                      img.Picture.Height());
        Source(cr, Hex(0xE0E0E8));
        // The label's baseline sits 10 below the picture, inside the 14-pixel strip that Layout
        // reserved for it.
        cairo_move_to(cr, p.X, p.Y + h + 10);
        cairo_show_text(cr, label);
    }
    return sheet;
}

void WriteContactSheet(const ArtList& list, const std::string& path, double zoom) {
    const std::vector<uint8_t> png = DrawContactSheet(list, zoom).EncodePng();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

} // namespace tw::art
