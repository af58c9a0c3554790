#pragma once
// What the generator produces: image lists (one per data-store record), each an ordered set
// of named pictures cut into pattern cells.

#include "tools/assetgen/art/paint/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace tw::art {

struct ArtImage {
    std::string Name;
    Canvas Picture;
    int TileWidth = 0; // 0: the whole picture is one cell
    int TileHeight = 0;
};

struct ArtList {
    std::string Record; // the data-store record's "FileName"

    std::vector<ArtImage> Images;

    // Sprites and glyphs are drawn scaled and rotated, where the game's nearest sampling can
    // read one texel past a cell's edge (with wrap addressing, the picture's opposite edge), so
    // Add and AddCells clear the outermost pixels of every cell.
    //
    // Appends a picture whose single cell is the whole image.
    void Add(std::string name, Canvas picture);
    // Appends a picture cut into cells of the given size.
    void AddCells(std::string name, Canvas picture, int tileWidth, int tileHeight);
    // Appends a picture that fills the screen or joins its neighbours edge to edge (ground
    // tiles, full-screen pages, the foreground band, the mountain rows on the horizon), kept to
    // its very edges.
    void AddEdgeToEdge(std::string name, Canvas picture);
    // Appends `count` frames of one size, drawn by draw(cr, frame); named prefix + two digits.
    // Faint antialiasing fringes are cleared so frames collide only where they show.
    void AddFrames(const std::string& prefix, int count, int width, int height,
                   const std::function<void(cairo_t*, int)>& draw);
};

// Phase of frame i of a looping animation of n frames, in [0, 1).
inline double LoopPhase(int i, int n) {
    return static_cast<double>(i) / n;
}
// Progress of frame i of a one-shot animation of n frames, 0 at the first and 1 at the last.
inline double Progress(int i, int n) {
    return n > 1 ? static_cast<double>(i) / (n - 1) : 1.0;
}

} // namespace tw::art
