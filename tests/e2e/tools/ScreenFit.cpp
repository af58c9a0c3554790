// Checks a screenshot of the game against a picture of the same frame made without a window,
// and says where on the screen the picture shows and how well:
//   tw_e2e_screen_fit fill SCREEN REFERENCE.png [SAVED.png]
//       SCREEN (an xwd dump or a PNG) is what the game draws into, full screen or its window's
//       drawable: the whole picture must show scaled to fit and centred, in whole pixels or
//       keeping its aspect, with black bars around it.
//   tw_e2e_screen_fit find SCREEN REFERENCE.png SCALE [SAVED.png]
//       the picture shows SCALE times its size somewhere on SCREEN (a window on a desktop), and
//       SCREEN is not the full screen that "fill" would take.
// Ends with 0 when the picture shows as it should, 1 when it does not, 2 on a mistake. The
// screen is saved as SAVED.png for a person to look at.
//
// The comparison is of the bright colour of each corner of the picture (a sixteenth of each
// side; see Bright), so the game may have moved a little between the two pictures (the menu's
// middle has moving parts) and a scaled picture's uneven pixels do not matter; a cropped,
// shifted or wrongly scaled picture changes the corners.

#include "XwdFile.h"
#include "engine/graphics/PngCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tw;

struct TPlacement {
    double X = 0, Y = 0; // the picture's top-left corner on the screen
    double Scale = 1;
    const char* How = "";
};

struct TColour {
    double R = 0, G = 0, B = 0;
};

struct TVerdict {
    std::array<double, 4> CornerOff{}; // the largest channel difference of each corner
    double WorstCorner = 0;
    double LitOutside = 0; // the share of pixels outside the picture that are not black
};

// Tolerances: a corner's colour may differ by this much in any channel, and this share of the
// pixels around the picture may be lit (a mouse pointer, a window's shadow).
constexpr double CornerTolerance = 8;
constexpr double LitTolerance = 0.002;

bool Load(const std::string& path, TPixelImage& image, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        why = "cannot be read";
        return false;
    }
    if (IsPng(bytes)) return DecodePng(bytes, image, why);
    return ReadXwd(path, image, why);
}

// The colour that nine in ten pixels in [left, right) x [top, bottom) are no brighter than, by
// channel: dark text scrolling over the menu's bottom line or a star twinkling hardly moves it.
TColour Bright(const TPixelImage& image, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    left = std::clamp(left, 0, image.Width);
    right = std::clamp(right, 0, image.Width);
    top = std::clamp(top, 0, image.Height);
    bottom = std::clamp(bottom, 0, image.Height);
    std::array<std::vector<int32_t>, 3> channels;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            for (int c = 0; c < 3; ++c)
                channels[c].push_back(static_cast<int32_t>(image.At(x, y) >> (16 - 8 * c) & 0xFF));
    if (channels[0].empty()) return {-1000, -1000, -1000}; // off the screen: never a match
    std::array<double, 3> middle{};
    for (int c = 0; c < 3; ++c) {
        auto mid = channels[c].begin() + static_cast<ptrdiff_t>(channels[c].size() * 9 / 10);
        std::nth_element(channels[c].begin(), mid, channels[c].end());
        middle[c] = *mid;
    }
    return {middle[0], middle[1], middle[2]};
}

TVerdict Judge(const TPixelImage& screen, const TPixelImage& picture, const TPlacement& at) {
    TVerdict verdict;
    const int32_t cw = picture.Width / 16, ch = picture.Height / 16;
    const std::array<std::array<int32_t, 2>, 4> corners{{{0, 0},
                                                         {picture.Width - cw, 0},
                                                         {0, picture.Height - ch},
                                                         {picture.Width - cw, picture.Height - ch}}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto [px, py] = corners[i];
        const TColour want = Bright(picture, px, py, px + cw, py + ch);
        // The screen's corner, a pixel in from each edge so that rounding at the edges is left out.
        const auto toScreen = [&](double v, double origin) {
            return static_cast<int32_t>(std::lround(origin + v * at.Scale));
        };
        const TColour got = Bright(screen, toScreen(px, at.X) + 1, toScreen(py, at.Y) + 1,
                                   toScreen(px + cw, at.X) - 1, toScreen(py + ch, at.Y) - 1);
        verdict.CornerOff[i] =
            std::max({std::abs(want.R - got.R), std::abs(want.G - got.G), std::abs(want.B - got.B)});
        verdict.WorstCorner = std::max(verdict.WorstCorner, verdict.CornerOff[i]);
    }
    return verdict;
}

// The share of lit pixels around the picture, two pixels clear of its edges.
double LitOutside(const TPixelImage& screen, const TPixelImage& picture, const TPlacement& at) {
    const double left = at.X - 2, top = at.Y - 2;
    const double right = at.X + picture.Width * at.Scale + 2, bottom = at.Y + picture.Height * at.Scale + 2;
    double outside = 0, lit = 0;
    for (int32_t y = 0; y < screen.Height; ++y)
        for (int32_t x = 0; x < screen.Width; ++x) {
            if (x >= left && x < right && y >= top && y < bottom) continue;
            const uint32_t p = screen.At(x, y);
            ++outside;
            lit += (p >> 16 & 0xFF) > 16 || (p >> 8 & 0xFF) > 16 || (p & 0xFF) > 16;
        }
    return outside > 0 ? lit / outside : 0;
}

// The two ways the game may fit the picture to the screen, centred: the largest whole-pixel
// scale that fits, and the largest scale that fits.
std::vector<TPlacement> FittedPlacements(const TPixelImage& screen, const TPixelImage& picture) {
    const double fit = std::min(static_cast<double>(screen.Width) / picture.Width,
                                static_cast<double>(screen.Height) / picture.Height);
    std::vector<TPlacement> placements;
    const auto centred = [&](double scale, const char* how) {
        const double w = std::round(picture.Width * scale), h = std::round(picture.Height * scale);
        placements.push_back(
            {std::floor((screen.Width - w) / 2), std::floor((screen.Height - h) / 2), scale, how});
    };
    if (std::floor(fit) >= 1) centred(std::floor(fit), "whole pixels");
    if (fit != std::floor(fit)) centred(fit, "aspect kept");
    return placements;
}

// Where the picture shows SCALE times its size: the place where its top-left corner's pixels
// (a block of 8 x 8) match best.
std::optional<TPlacement> FindPlacement(const TPixelImage& screen, const TPixelImage& picture,
                                        int32_t scale) {
    std::optional<TPlacement> best;
    int64_t bestOff = INT64_MAX;
    for (int32_t y = 0; y + picture.Height * scale <= screen.Height; ++y)
        for (int32_t x = 0; x + picture.Width * scale <= screen.Width; ++x) {
            int64_t off = 0;
            for (int32_t v = 0; v < 8 && off < bestOff; ++v)
                for (int32_t u = 0; u < 8; ++u) {
                    const uint32_t a = screen.At(x + u * scale, y + v * scale), b = picture.At(u, v);
                    for (int shift = 0; shift < 24; shift += 8)
                        off += std::abs(static_cast<int32_t>(a >> shift & 0xFF) -
                                        static_cast<int32_t>(b >> shift & 0xFF));
                }
            if (off < bestOff) {
                bestOff = off;
                best = TPlacement{static_cast<double>(x), static_cast<double>(y), static_cast<double>(scale),
                                  "found"};
            }
        }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool find = mode == "find";
    if ((mode != "fill" && !find) || argc < (find ? 5 : 4) || argc > (find ? 6 : 5)) {
        std::fprintf(stderr, "usage: tw_e2e_screen_fit fill SCREEN REFERENCE.png [SAVED.png]\n"
                             "       tw_e2e_screen_fit find SCREEN REFERENCE.png SCALE [SAVED.png]\n");
        return 2;
    }
    TPixelImage screen, picture;
    std::string why;
    if (!Load(argv[2], screen, why) || !Load(argv[3], picture, why)) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 2;
    }
    const int32_t scale = find ? std::atoi(argv[4]) : 0;
    const int savedArg = find ? 5 : 4;
    if (argc > savedArg && !SavePng(argv[savedArg], screen, false)) {
        std::fprintf(stderr, "could not save %s\n", argv[savedArg]);
        return 2;
    }
    if (find && scale < 1) {
        std::fprintf(stderr, "the scale is a whole number from 1\n");
        return 2;
    }

    std::vector<TPlacement> placements;
    if (find) {
        if (auto found = FindPlacement(screen, picture, scale)) placements.push_back(*found);
    } else {
        placements = FittedPlacements(screen, picture);
    }
    if (placements.empty()) {
        std::printf("screen %dx%d: the %dx%d picture does not fit on it\n", screen.Width, screen.Height,
                    picture.Width, picture.Height);
        return 1;
    }
    // The placement whose corners match best is the one the game chose.
    const auto best = [&](const std::vector<TPlacement>& among, TPlacement& at) {
        at = among.front();
        TVerdict verdict = Judge(screen, picture, at);
        for (const TPlacement& other : among) {
            const TVerdict v = Judge(screen, picture, other);
            if (v.WorstCorner < verdict.WorstCorner) {
                at = other;
                verdict = v;
            }
        }
        verdict.LitOutside = LitOutside(screen, picture, at);
        return verdict;
    };
    const auto shows = [](const TVerdict& v) {
        return v.WorstCorner <= CornerTolerance && v.LitOutside <= LitTolerance;
    };
    TPlacement at;
    TVerdict verdict = best(placements, at);
    bool good = find ? verdict.WorstCorner <= CornerTolerance : shows(verdict);
    // A window on the desktop, not the picture still full screen.
    TPlacement fullScreen;
    const bool stillFullScreen = find && good && shows(best(FittedPlacements(screen, picture), fullScreen));
    good = good && !stillFullScreen;
    std::printf("screen %dx%d: picture at %.0f,%.0f size %.0fx%.0f (scale %.3f, %s); corners off by "
                "%.0f %.0f %.0f %.0f (of 255; at most %.0f)",
                screen.Width, screen.Height, at.X, at.Y, picture.Width * at.Scale, picture.Height * at.Scale,
                at.Scale, at.How, verdict.CornerOff[0], verdict.CornerOff[1], verdict.CornerOff[2],
                verdict.CornerOff[3], CornerTolerance);
    if (!find)
        std::printf("; lit around it %.2f%% (at most %.1f%%)", verdict.LitOutside * 100, LitTolerance * 100);
    std::printf(": %s\n", good ? "shows whole" : stillFullScreen ? "WRONG: still full screen" : "WRONG");
    return good ? 0 : 1;
}
