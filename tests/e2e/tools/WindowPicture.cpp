// Reads a picture of the game's window as the X server shows it (an xwd dump) and says whether
// it shows the main menu and which of its five lines is lit:
//   tw_e2e_window_picture FILE.xwd   prints "lit N" (N from 0) and ends with 0,
//                                    or says what is missing and ends with 1.
// The test needs no golden picture: the menu is a picture over most of the window with five
// lines of green text, the selected one bright green (0, 255, 0), the others dark (0, 127, 0).

#include "XwdFile.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using tw::ReadXwd;

bool Green(uint32_t rgb, uint32_t least) {
    const uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    return g >= least && r < 60 && b < 60;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tw_e2e_window_picture FILE.xwd\n");
        return 2;
    }
    tw::TPixelImage picture;
    std::string why;
    if (!ReadXwd(argv[1], picture, why)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], why.c_str());
        return 1;
    }
    if (picture.Width != 640 || picture.Height != 480) {
        std::fprintf(stderr, "the window is %dx%d, not 640x480\n", picture.Width, picture.Height);
        return 1;
    }
    // The menu's picture covers the window: few black pixels.
    size_t lit = 0;
    for (const uint32_t argb : picture.Pixels)
        lit += (argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF) > 60;
    const double litShare = static_cast<double>(lit) / static_cast<double>(picture.Pixels.size());
    // The five lines stand centred at y 200, 250, ... 400 inside the panel from x 160 to 479.
    std::array<int, 5> text{}, bright{};
    for (int line = 0; line < 5; ++line)
        for (int y = 200 + 50 * line - 20; y < 200 + 50 * line + 20; ++y)
            for (int x = 160; x < 480; ++x) {
                const uint32_t rgb = picture.Pixels[static_cast<size_t>(y) * 640 + x];
                text[line] += Green(rgb, 100);
                bright[line] += Green(rgb, 220);
            }
    std::printf("not black %.0f%%; green text pixels by line %d %d %d %d %d, bright %d %d %d %d %d\n",
                litShare * 100, text[0], text[1], text[2], text[3], text[4], bright[0], bright[1], bright[2],
                bright[3], bright[4]);
    if (litShare < 0.5) {
        std::fprintf(stderr, "the window is mostly black: no menu\n");
        return 1;
    }
    int brightest = 0;
    for (int line = 0; line < 5; ++line) {
        if (text[line] < 100) {
            std::fprintf(stderr, "line %d of the menu shows no green text\n", line);
            return 1;
        }
        if (bright[line] > bright[brightest]) brightest = line;
    }
    for (int line = 0; line < 5; ++line)
        if (line != brightest && bright[line] * 4 > bright[brightest]) {
            std::fprintf(stderr, "no one line is lit\n");
            return 1;
        }
    std::printf("lit %d\n", brightest);
    return 0;
}
