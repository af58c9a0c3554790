/*
 * Defines the drum sounds as synth layers and renders each one once into a sample in DrumKit's
 * constructor, indexed by its Drum value. Kick, snare, tom and crash pair a pitched body with
 * noise. The clap stacks short noise slaps, and the hats and shaker are filtered noise alone.
 * PanOf gives a fixed stereo position for each drum.
 */
#include "tools/assetgen/audio/music/DrumKit.h"

#include "tools/assetgen/audio/synth/Layer.h"

namespace tw::audiogen {
namespace {

std::vector<Layer> Kick() {
    // The pitch drops fast in the first 45 ms for the punch, then slides slowly down to 46 Hz
    // under the tail.
    Layer body{.Pitch = {{0.0, 160.0f}, {0.045, 58.0f}, {0.3, 46.0f}},
               .Level = {{0.0, 0.0f}, {0.002, 1.0f}, {0.12, 0.6f}, {0.38, 0.0f}}};
    Layer click{.Shape = Wave::Noise,
                .Seed = 11,
                .Pitch = Curve(44100.0f),
                .Level = {{0.0, 0.0f}, {0.001, 0.5f}, {0.012, 0.0f}},
                .Filter = FilterMode::BandPass,
                .Cutoff = Curve(3000.0f),
                .Resonance = 0.8f};
    return {body, click};
}

std::vector<Layer> Snare() {
    Layer tone{.Shape = Wave::Triangle,
               .Pitch = {{0.0, 240.0f}, {0.05, 180.0f}},
               .Level = {{0.0, 0.0f}, {0.002, 0.7f}, {0.09, 0.0f}}};
    Layer wires{.Shape = Wave::Noise,
                .Seed = 23,
                .Pitch = Curve(44100.0f),
                .Level = {{0.0, 0.0f}, {0.002, 0.9f}, {0.06, 0.35f}, {0.22, 0.0f}},
                .Filter = FilterMode::BandPass,
                .Cutoff = {{0.0, 5200.0f}, {0.2, 3200.0f}},
                .Resonance = 0.6f};
    return {tone, wires};
}

// The slaps start 0, 11 and 22 ms in, and each uses its own seed (31, 32, 33) so no two are
// identical. The room layer starts at 33 ms, just after the third slap has died away at 32 ms.
std::vector<Layer> Clap() {
    std::vector<Layer> claps;
    // Three quick slaps then the room: what makes a clap sound like many hands.
    for (int i = 0; i < 3; ++i)
        claps.push_back({.Start = 0.011 * i,
                         .Shape = Wave::Noise,
                         .Seed = 31u + i,
                         .Pitch = Curve(44100.0f),
                         .Level = {{0.0, 0.0f}, {0.001, 0.8f}, {0.01, 0.0f}},
                         .Filter = FilterMode::BandPass,
                         .Cutoff = Curve(1500.0f),
                         .Resonance = 1.2f});
    claps.push_back({.Start = 0.033,
                     .Shape = Wave::Noise,
                     .Seed = 37,
                     .Pitch = Curve(44100.0f),
                     .Level = {{0.0, 0.0f}, {0.001, 0.8f}, {0.16, 0.0f}},
                     .Filter = FilterMode::BandPass,
                     .Cutoff = Curve(1300.0f),
                     .Resonance = 1.0f});
    return claps;
}

// Noise is loud to the ear for its level: cymbals sit well below the drums' 1.0.
Layer Cymbal(double length, float cutoff, std::uint32_t seed, float gain) {
    // The level peaks after 1 ms, falls to 0.35 by a quarter of `length`, and is silent at
    // `length`. For the closed hat, with a length of 0.06, the quarter point is 15 ms.
    return {.Shape = Wave::Noise,
            .Seed = seed,
            .Pitch = Curve(44100.0f),
            .Level = {{0.0, 0.0f}, {0.001, 1.0f}, {length * 0.25, 0.35f}, {length, 0.0f}},
            .Filter = FilterMode::HighPass,
            .Cutoff = Curve(cutoff),
            .Resonance = 0.9f,
            .Gain = gain};
}

std::vector<Layer> Crash() {
    // The crash is the longest drum sound, at 1.8 s of noise.
    Layer shimmer = Cymbal(1.8, 4500.0f, 41, 0.4f);
    // A metallic ring under the noise gives the crash its pitch.
    Layer ring{.Shape = Wave::Square,
               .Pitch = Curve(587.0f),
               .Level = {{0.0, 0.0f}, {0.002, 0.1f}, {1.2, 0.0f}},
               .Filter = FilterMode::HighPass,
               .Cutoff = Curve(3000.0f),
               .FmRatio = 1.483f,
               .FmIndex = 6.0f};
    return {shimmer, ring};
}

std::vector<Layer> Tom(float hz) {
    // The pitch starts at 1.6 times `hz`, reaches `hz` by 60 ms, then sags to 0.9 times it. For
    // the low tom that is 176, then 110, then 99 Hz. Both toms use seed 53, so their noise is
    // identical.
    return {{.Pitch = {{0.0, hz * 1.6f}, {0.06, hz}, {0.4, hz * 0.9f}},
             .Level = {{0.0, 0.0f}, {0.002, 1.0f}, {0.15, 0.45f}, {0.42, 0.0f}}},
            {.Shape = Wave::Noise,
             .Seed = 53,
             .Pitch = Curve(44100.0f),
             .Level = {{0.0, 0.0f}, {0.001, 0.3f}, {0.03, 0.0f}},
             .Filter = FilterMode::LowPass,
             .Cutoff = Curve(2500.0f)}};
}

std::vector<Layer> Shaker() {
    return {{.Shape = Wave::Noise,
             .Seed = 61,
             .Pitch = Curve(44100.0f),
             .Level = {{0.0, 0.0f}, {0.012, 0.3f}, {0.07, 0.0f}},
             .Filter = FilterMode::BandPass,
             .Cutoff = Curve(7000.0f),
             .Resonance = 0.9f}};
}

} // namespace

DrumKit::DrumKit() {
    // Each drum's layers are rendered once here and the result is kept in its own slot.
    auto set = [this](Drum drum, const std::vector<Layer>& layers) {
        samples_[static_cast<std::size_t>(drum)] = RenderLayers(layers);
    };
    set(Drum::Kick, Kick());
    set(Drum::Snare, Snare());
    set(Drum::Clap, Clap());
    set(Drum::ClosedHat, {Cymbal(0.06, 7500.0f, 71, 0.3f)});
    set(Drum::OpenHat, {Cymbal(0.32, 7000.0f, 73, 0.25f)});
    set(Drum::Crash, Crash());
    set(Drum::HighTom, Tom(190.0f));
    set(Drum::LowTom, Tom(110.0f));
    set(Drum::Shaker, Shaker());
}

float DrumKit::PanOf(Drum drum) {
    // Kick, snare, clap and any drum not listed here fall to the default of 0. The two hats share
    // one position, and the toms sit at equal distances on opposite sides.
    switch (drum) {
    case Drum::ClosedHat:
    case Drum::OpenHat:
        return 0.3f;
    case Drum::Crash:
        return -0.35f;
    case Drum::HighTom:
        return 0.25f;
    case Drum::LowTom:
        return -0.25f;
    case Drum::Shaker:
        return -0.4f;
    default:
        return 0.0f;
    }
}

} // namespace tw::audiogen
