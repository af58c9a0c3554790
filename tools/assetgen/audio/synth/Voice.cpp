/*
 * Adds one note of a Patch into a stereo buffer, sample by sample. RenderNote builds the unison
 * copies, each with its own detune ratio, pan and seeded start phase, plus a centred second
 * oscillator and noise source. For each sample it applies vibrato and decaying FM to the pitch,
 * sums the sources, runs a filter per side that is retuned every 32 samples, then soft saturation
 * and the amplitude envelope. Samples past the buffer's end either end the note or wrap to the
 * start.
 */
#include "tools/assetgen/audio/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw::audiogen {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr std::size_t kControlInterval = 32; // samples between filter retunes

// A rational stand-in for tanh (exact enough below 3, flat beyond): warm, and far cheaper
// than the library call made twice a sample for every driven note.
float SoftTanh(float x) {
    // The clamp is continuous with the curve: at x = 3 the ratio gives 3 * 36 / 108 = 1.
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    // At x = 1 this gives 28 / 36 ≈ 0.778, against tanh's 0.762.
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Each note starts its oscillators at different but reproducible phases.
std::uint32_t NoteSeed(const Note& note, int copy) {
    // Start in milliseconds plus pitch times 7919, truncated: notes with the same start and pitch
    // get the same seeds, and so the same phases.
    const auto a = static_cast<std::uint32_t>(note.Start * 1000.0 + note.Pitch * 7919.0);
    // The copy number is mixed in so each unison copy differs; with a and copy both 0 the seed is
    // 1, not 0.
    return a * 2654435761u + static_cast<std::uint32_t>(copy) * 40503u + 1u;
}

struct Copy {
    Oscillator Osc;
    double Ratio;
    PanGains Gains;
};

} // namespace

void RenderNote(const Patch& patch, const Note& note, Stereo& out, bool wrap) {
    const std::size_t total = out.Frames();
    // An empty buffer takes nothing, and returning here also keeps the wrap's modulo from dividing
    // by zero.
    if (total == 0) return;
    // The length comes from the amp envelope's Length for the gate, not from the gate alone.
    const std::size_t frames = FramesOf(patch.Amp.Length(note.Gate));
    const std::size_t start = FramesOf(note.Start);
    const double baseHz = PitchToHz(note.Pitch);

    const int copies = std::max(1, patch.Unison);
    std::vector<Copy> unison;
    for (int c = 0; c < copies; ++c) {
        // Spreads the copies evenly from -1 to 1: three copies sit at -1, 0 and 1; a single copy
        // sits at 0, which also avoids dividing by zero.
        const double spread = copies == 1 ? 0.0 : (static_cast<double>(c) / (copies - 1)) * 2.0 - 1.0;
        const std::uint32_t seed = NoteSeed(note, c);
        // The start phase is (seed % 1000) / 1000, so 0 to 0.999. Each outer copy lies Detune / 2
        // cents off the note: Detune 20 at spread 1 gives a ratio of 2^(10/1200).
        unison.push_back(
            {Oscillator(patch.Shape, (seed % 1000) / 1000.0, patch.Width, seed),
             std::exp2(spread * patch.Detune / 2400.0),
             Pan(std::clamp(note.Pan + static_cast<float>(spread) * patch.Spread, -1.0f, 1.0f))});
    }
    // Keeps the total power near that of one copy: four copies play at 0.5 each.
    const float copyGain = 1.0f / std::sqrt(static_cast<float>(copies));
    Oscillator second(patch.Second, 0.0, 0.5f, NoteSeed(note, 99));
    Oscillator modulator(Wave::Sine);
    Noise breath(NoteSeed(note, 7));
    // Semitones to a frequency ratio: SecondPitch -12 gives 0.5, an octave down.
    const double secondRatio = std::exp2(patch.SecondPitch / 12.0);
    const PanGains centre = Pan(note.Pan);
    // (note Hz / middle C Hz) ^ KeyTrack: with KeyTrack 1, a note an octave above middle C doubles
    // the cutoff; with 0 the factor is 1.
    const float keyFactor = static_cast<float>(std::pow(baseHz / PitchToHz(60.0), patch.KeyTrack));
    // Velocity 0..1 scales the filter envelope's opening from 0.6 to 1.
    const float velocityBrightness = 0.6f + 0.4f * note.Velocity;

    const float drive = 1.0f + patch.Drive;
    // Scales the curve so that an input of 1 still comes out as 1. With Drive 0 the drive is 1 and
    // the saturation step below is skipped.
    const float driveNormal = 1.0f / SoftTanh(drive); // full scale stays full scale
    StateVariableFilter filterL(patch.Filter), filterR(patch.Filter);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Retunes on sample 0 and then every 32 samples; with the filter Off it is never tuned.
        if (i % kControlInterval == 0 && patch.Filter != FilterMode::Off) {
            const float opening =
                patch.CutoffEnvelope * patch.FilterEnvelope.Level(t, note.Gate) * velocityBrightness;
            // Opening in octaves: CutoffEnvelope 2 at full envelope and velocity gives 2^2, four
            // times the cutoff.
            const float cutoff = patch.Cutoff * keyFactor * std::exp2(opening);
            filterL.Tune(cutoff, patch.Resonance);
            filterR.Tune(cutoff, patch.Resonance);
        }
        double hz = baseHz;
        if (patch.VibratoDepth > 0 && t > patch.VibratoDelay) {
            // The vibrato grows linearly over 0.4 s after the delay; depth in cents becomes a
            // ratio via exp2(cents / 1200).
            const double fadeIn = std::min(1.0, (t - patch.VibratoDelay) / 0.4);
            hz *= std::exp2(fadeIn * patch.VibratoDepth / 1200.0 * std::sin(kTwoPi * patch.VibratoRate * t));
        }
        double phaseOffset = 0.0;
        if (patch.FmIndex > 0) {
            // The index decays exponentially with time constant FmDecay, floored at 1 ms. Dividing
            // by 2π turns the radian depth into cycles.
            const double index = patch.FmIndex * std::exp(-t / std::max(0.001f, patch.FmDecay));
            phaseOffset = index / kTwoPi * modulator.Next(hz * patch.FmRatio);
        }

        float left = 0.0f, right = 0.0f;
        for (Copy& copy : unison) {
            // Every copy gets the same vibrato'd pitch and FM phase offset, scaled by its own
            // ratio.
            const float s = copy.Osc.Next(hz * copy.Ratio, phaseOffset) * copyGain;
            left += s * copy.Gains.Left;
            right += s * copy.Gains.Right;
        }
        // The second oscillator and the noise are mixed in mono and placed at the note's own pan.
        float shared = 0.0f;
        if (patch.SecondMix > 0) shared += patch.SecondMix * second.Next(hz * secondRatio);
        if (patch.NoiseMix > 0) shared += patch.NoiseMix * breath.Next();
        left += shared * centre.Left;
        right += shared * centre.Right;

        const float level = patch.Amp.Level(t, note.Gate) * note.Velocity * patch.Gain;
        left = filterL.Process(left);
        right = filterR.Process(right);
        // Saturation follows the filter but precedes the envelope, so its amount does not change
        // as the note fades.
        if (drive > 1.0f) {
            left = SoftTanh(left * drive) * driveNormal;
            right = SoftTanh(right * drive) * driveNormal;
        }
        left *= level;
        right *= level;

        std::size_t at = start + i;
        // Without wrap the note stops at the end of the buffer. With wrap a note longer than the
        // buffer wraps again and overlays itself.
        if (at >= total) {
            if (!wrap) break;
            at %= total;
        }
        out.Left[at] += left;
        out.Right[at] += right;
    }
}

} // namespace tw::audiogen
