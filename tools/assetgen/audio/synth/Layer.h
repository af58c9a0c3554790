#pragma once
// Layers: the building blocks of drums and sound effects. A layer is one oscillator or noise
// source whose pitch, level and filter follow breakpoint curves; sounds are sums of layers.

#include "tools/assetgen/audio/synth/Envelope.h"
#include "tools/assetgen/audio/synth/Filter.h"
#include "tools/assetgen/audio/synth/Oscillator.h"
#include "tools/assetgen/audio/synth/Signal.h"

#include <cstdint>
#include <vector>

namespace tw::audiogen {

struct Layer {
    double Start = 0.0; // seconds after the sound begins
    Wave Shape = Wave::Sine;
    float Width = 0.25f;                   // duty cycle of a pulse
    std::uint32_t Seed = 1;                // noise seed, so two noise layers do not cancel or double
    Curve Pitch{440.0f};                   // Hz; for noise, how often a new value is drawn
    Curve Level{{0.0, 1.0f}, {0.1, 0.0f}}; // the layer lasts until the last point; end it at 0
    FilterMode Filter = FilterMode::Off;
    Curve Cutoff{8000.0f}; // Hz
    float Resonance = 0.707f;
    float FmRatio = 0.0f;      // sine phase modulation at this multiple of the pitch
    float FmIndex = 0.0f;      // radians
    float TremoloRate = 0.0f;  // Hz of an on/off chop, for rattles and ratchets
    float TremoloDepth = 0.0f; // 0..1
    float Gain = 1.0f;
};

// The sum of the layers, as long as the one that ends last.
Mono RenderLayers(const std::vector<Layer>& layers);

} // namespace tw::audiogen
