// Reads a picture of the game's window as the X server shows it (an xwd dump) and says whether
// it shows the main menu and which of its five lines is lit:
//   tw_e2e_window_picture FILE.xwd   prints "lit N" (N from 0) and ends with 0,
//                                    or says what is missing and ends with 1.
// The test needs no golden picture: the menu is a picture over most of the window with five
// lines of green text, the selected one bright green (0, 255, 0), the others dark (0, 127, 0).

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TPicture {
    int32_t Width = 0, Height = 0;
    std::vector<uint32_t> Pixels; // 0xRRGGBB
};

uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// A 24- or 32-bit true-colour ZPixmap dump; its header is always big-endian.
bool ReadXwd(const std::string& path, TPicture& picture, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) {
        why = "not an xwd dump";
        return false;
    }
    std::array<uint32_t, 25> h{};
    for (size_t i = 0; i < h.size(); ++i)
        h[i] = BigEndian(bytes, i * 4);
    const uint32_t headerSize = h[0], format = h[2], width = h[4], height = h[5], byteOrder = h[7];
    const uint32_t bitsPerPixel = h[11], bytesPerLine = h[12], redMask = h[14], greenMask = h[15],
                   blueMask = h[16], colours = h[19];
    if (h[1] != 7 || format != 2 || bitsPerPixel != 32 || width == 0 || height == 0 || width > 8192 ||
        height > 8192 || redMask != 0xFF0000 || greenMask != 0xFF00 || blueMask != 0xFF) {
        why = "not a 32-bit true-colour xwd dump";
        return false;
    }
    const size_t start = size_t{headerSize} + size_t{colours} * 12;
    if (bytesPerLine < width * 4 || bytes.size() < start + size_t{bytesPerLine} * height) {
        why = "the xwd dump is cut short";
        return false;
    }
    picture.Width = static_cast<int32_t>(width);
    picture.Height = static_cast<int32_t>(height);
    picture.Pixels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const size_t at = start + size_t{y} * bytesPerLine + size_t{x} * 4;
            const uint32_t value = byteOrder == 0
                                       ? uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 |
                                             uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 3]} << 24
                                       : BigEndian(bytes, at);
            picture.Pixels[size_t{y} * width + x] = value & 0xFFFFFF;
        }
    return true;
}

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
    TPicture picture;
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
    for (const uint32_t rgb : picture.Pixels)
        lit += (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF) > 60;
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
