#pragma once
// The game's colours: one art direction, a palette per stage, and the ink that outlines
// everything. Colours are 0..1 floats as cairo takes them.

#include <cairo.h>
#include <cstdint>

namespace tw::art {

struct Rgb {
    double R = 0, G = 0, B = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t); // towards white
Rgb Darker(Rgb c, double t);  // towards the ink
void Source(cairo_t* cr, Rgb c, double alpha = 1.0);

namespace pal {
// Outlines and the darkest shade of every shape.
inline constexpr Rgb Ink = Hex(0x161428);
inline constexpr Rgb White = Hex(0xFFFFFF);

// Ridu: pale steel with a warm orange trim and a cyan canopy, readable on sky and grass.
inline constexpr Rgb RiduHull = Hex(0xC9D3E0);
inline constexpr Rgb RiduDark = Hex(0x56647A);
inline constexpr Rgb RiduTrim = Hex(0xF08A24);
inline constexpr Rgb RiduCanopy = Hex(0x38D6F5);
inline constexpr Rgb Thruster = Hex(0x7FE8FF);

// The enemy fleet: violet armour with red lights, so friend and foe never mix up.
inline constexpr Rgb FoeHull = Hex(0x7A4BA8);
inline constexpr Rgb FoeDark = Hex(0x3E2466);
inline constexpr Rgb FoeMetal = Hex(0x9AA0B0);
inline constexpr Rgb FoeLight = Hex(0xFF3B4E);
inline constexpr Rgb FoeGlow = Hex(0xFFD23F);
inline constexpr Rgb Chitin = Hex(0xB5462E); // the scorpion's shell

// Earth stage: green land, blue sea, sky (0, 188, 255) at the top.
inline constexpr Rgb Sky = Hex(0x00BCFF);
inline constexpr Rgb Haze = Hex(0x003EA2);
inline constexpr Rgb GrassLight = Hex(0x8CCB3C);
inline constexpr Rgb Grass = Hex(0x4E9A2A);
inline constexpr Rgb GrassDark = Hex(0x2C6420);
inline constexpr Rgb Soil = Hex(0x7A5A36);
inline constexpr Rgb Rock = Hex(0x8E8A80);
inline constexpr Rgb SeaLight = Hex(0x4FB8E8);
inline constexpr Rgb Sea = Hex(0x1F6FB8);
inline constexpr Rgb SeaDeep = Hex(0x0E3C78);
inline constexpr Rgb Foam = Hex(0xE8F8FF);
inline constexpr Rgb FarHills = Hex(0x3F7F8E);

// Desert stage.
inline constexpr Rgb SandLight = Hex(0xF4D78C);
inline constexpr Rgb Sand = Hex(0xDDB260);
inline constexpr Rgb SandDark = Hex(0xA9783A);
inline constexpr Rgb Stone = Hex(0xD8BE86);
inline constexpr Rgb Palm = Hex(0x3F8A2E);
inline constexpr Rgb Bark = Hex(0x8A5A2E);

// Moon stage: grey dust under a black sky.
inline constexpr Rgb MoonLight = Hex(0xC8C8C4);
inline constexpr Rgb Moon = Hex(0x8C8C88);
inline constexpr Rgb MoonDark = Hex(0x4A4A4A);

// Fire and energy.
inline constexpr Rgb FireCore = Hex(0xFFF6C8);
inline constexpr Rgb FireYellow = Hex(0xFFD040);
inline constexpr Rgb FireOrange = Hex(0xFF7A1A);
inline constexpr Rgb FireRed = Hex(0xC8281A);
inline constexpr Rgb Smoke = Hex(0x4A4448);
inline constexpr Rgb Energy = Hex(0x6FF0FF);
} // namespace pal

} // namespace tw::art
