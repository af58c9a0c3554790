/*
 * Fills an ArtList in one of two ways. Add and AddCells clear the one-pixel border of every cell
 * before storing a picture, while AddEdgeToEdge stores it untouched. AddFrames draws numbered
 * frames and passes each through Add, so every frame gets both its faint fringes dropped and its
 * border cleared.
 */
#include "tools/assetgen/art/ArtList.h"

#include <cstdio>

namespace tw::art {

void ArtList::Add(std::string name, Canvas picture) {
    const int w = picture.Width(), h = picture.Height();
    AddCells(std::move(name), std::move(picture), w, h);
}

void ArtList::AddCells(std::string name, Canvas picture, int tileWidth, int tileHeight) {
    // Only whole cells are cleared: for a 100-pixel-wide picture with 32-pixel cells, cells start
    // at columns 0, 32 and 64, and the last 4 columns keep what was drawn.
    for (int top = 0; top + tileHeight <= picture.Height(); top += tileHeight)
        for (int left = 0; left + tileWidth <= picture.Width(); left += tileWidth)
            picture.ClearRing(left, top, tileWidth, tileHeight);
    Images.push_back(ArtImage{std::move(name), std::move(picture), tileWidth, tileHeight});
}

void ArtList::AddEdgeToEdge(std::string name, Canvas picture) {
    const int w = picture.Width(), h = picture.Height();
    Images.push_back(ArtImage{std::move(name), std::move(picture), w, h});
}

void ArtList::AddFrames(const std::string& prefix, int count, int width, int height,
                        const std::function<void(cairo_t*, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        Canvas c(width, height);
        cairo_save(c.Cr());
        draw(c.Cr(), i);
        cairo_restore(c.Cr());
        c.DropFaintAlpha();
        char name[96];
        std::snprintf(name, sizeof name, "%s%02d", prefix.c_str(), i);
        Add(name, std::move(c));
    }
}

} // namespace tw::art
