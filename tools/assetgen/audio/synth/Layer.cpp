/*
 * Renders layers by adding each one into a shared mono buffer from its Start frame. Every layer
 * gets its own source oscillator, sine modulator and filter, so no state carries from one layer to
 * the next.
 */
#include "tools/assetgen/audio/synth/Layer.h"

#include <algorithm>
#include <cmath>

namespace tw::audiogen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

void AddLayer(const Layer& layer, Mono& out) {
    const std::size_t start = FramesOf(layer.Start);
    const std::size_t frames = FramesOf(layer.Level.End());
    Oscillator source(layer.Shape, 0.0, layer.Width, layer.Seed);
    Oscillator modulator(Wave::Sine);
    StateVariableFilter filter(layer.Filter);
    for (std::size_t i = 0; i < frames && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The filter is retuned every 32 frames rather than every frame, so cutoff sweeps follow
        // the curve in 32-frame steps.
        if (i % 32 == 0) filter.Tune(layer.Cutoff.AtExp(t), layer.Resonance);
        const double hz = layer.Pitch.AtExp(t);
        const double offset =
            layer.FmIndex > 0 ? layer.FmIndex / kTwoPi * modulator.Next(hz * layer.FmRatio) : 0.0;
        float s = filter.Process(source.Next(hz, offset));
        if (layer.TremoloDepth > 0) {
            // A smoothed square chop: hard enough to rattle, soft enough not to click.
            const double chop = 0.5 + 0.5 * std::tanh(4.0 * std::sin(kTwoPi * layer.TremoloRate * t));
            s *= static_cast<float>(1.0 - layer.TremoloDepth * (1.0 - chop));
        }
        out[start + i] += s * layer.Level.At(t) * layer.Gain;
    }
}

} // namespace

Mono RenderLayers(const std::vector<Layer>& layers) {
    double length = 0.0;
    for (const Layer& layer : layers)
        length = std::max(length, layer.Start + layer.Level.End());
    Mono out(FramesOf(length) + 1, 0.0f);
    for (const Layer& layer : layers)
        AddLayer(layer, out);
    return out;
}

} // namespace tw::audiogen
