/*
 * Provides effect building blocks and the final mastering step. Thump, NoiseBurst and Explosion
 * return Layer descriptions that callers merge with Append and render. FinishEffect takes the
 * rendered mono sound and, in order, mixes in optional reverb, trims the quiet tail, fades both
 * ends and scales to a target loudness under a peak ceiling.
 */
#include "tools/assetgen/audio/effects/EffectParts.h"

#include "tools/assetgen/audio/synth/EffectRun.h"
#include "tools/assetgen/audio/synth/Levels.h"
#include "tools/assetgen/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>

namespace tw::audiogen {
namespace {

constexpr float kEffectCeiling = 0.85f; // below -1 dBFS even after the encoder's overshoot
// Reverb below this (relative to the peak) is lost under the game anyway; cutting it keeps
// effects short so they do not smear into each other.
constexpr float kSilenceBelowPeakDb = -50.0f;

// Walks back from the end while samples sit under peak minus 50 dB, about 0.3% of the peak. For an
// all-silent sound the threshold is 0 and the full length is kept.
std::size_t AudibleEnd(const Mono& sound) {
    const float threshold = Peak(sound) * DbToGain(kSilenceBelowPeakDb);
    std::size_t end = sound.size();
    while (end > 0 && std::fabs(sound[end - 1]) < threshold)
        --end;
    return end;
}

} // namespace

// The pitch drops over the first 40% of the length; the level jumps to full in 3 ms and falls to
// half by 30%.
Layer Thump(double start, float fromHz, float toHz, double length, float gain) {
    return {.Start = start,
            .Pitch = {{0.0, fromHz}, {length * 0.4, toHz}},
            .Level = {{0.0, 0.0f}, {0.003, 1.0f}, {length * 0.3, 0.5f}, {length, 0.0f}},
            .Gain = gain};
}

Layer NoiseBurst(double start, double length, FilterMode filter, Curve cutoff, float gain,
                 std::uint32_t seed) {
    return {.Start = start,
            .Shape = Wave::Noise,
            .Seed = seed,
            .Pitch = Curve(44100.0f),
            .Level = {{0.0, 0.0f}, {0.004, 1.0f}, {length * 0.25, 0.45f}, {length, 0.0f}},
            .Filter = filter,
            .Cutoff = std::move(cutoff),
            .Resonance = 0.8f,
            .Gain = gain};
}

std::vector<Layer> Explosion(double start, float size, std::uint32_t seed) {
    // Size stretches the length: size 2.2 gives 1.21 s.
    const double length = 0.55 * size;
    // Noise held at a falling rate: the gritty, bit-crushed roar of an arcade explosion.
    Layer crunch{
        .Start = start,
        .Shape = Wave::Noise,
        .Seed = seed,
        .Pitch = {{0.0, 9000.0f}, {length, 900.0f / size}},
        .Level = {{0.0, 0.0f}, {0.003, 1.0f}, {length * 0.15, 0.7f}, {length * 0.5, 0.25f}, {length, 0.0f}},
        .Filter = FilterMode::LowPass,
        .Cutoff = {{0.0, 7000.0f}, {length, 300.0f}},
        .Gain = 0.8f};
    // A different seed from the crunch keeps the two noises from matching.
    Layer rumble = NoiseBurst(start, length * 1.3, FilterMode::LowPass, {{0.0, 500.0f}, {length, 120.0f}},
                              0.9f, seed * 7 + 1);
    // The thump deepens with size: for size 2.2 it runs from about 94 to 26 Hz.
    return {crunch, rumble,
            Thump(start, 140.0f / std::sqrt(size), 38.0f / std::sqrt(size), length * 0.8, 1.0f)};
}

void Append(std::vector<Layer>& layers, const std::vector<Layer>& more) {
    layers.insert(layers.end(), more.begin(), more.end());
}

Mono FinishEffect(Mono sound, const EffectMix& mix) {
    // The reverb runs on a stereo copy, and its two channels are averaged back into mono at the
    // Room level.
    if (mix.Room > 0) {
        Stereo dry(sound.size());
        dry.Left = sound;
        dry.Right = sound;
        Reverb room(mix.RoomSize, 0.5f, 0.01f);
        const Stereo wet = RunWithTail(room, dry, FramesOf(1.5));
        // The sound grows to the wet length so the reverb tail fits.
        sound.resize(wet.Frames(), 0.0f);
        for (std::size_t i = 0; i < sound.size(); ++i)
            sound[i] += mix.Room * 0.5f * (wet.Left[i] + wet.Right[i]);
    }
    sound.resize(AudibleEnd(sound));
    // The fade-out is at most 0.12 s and never more than a quarter of the sound.
    FadeEnds(sound, 0.002, std::min(0.12, sound.size() * 0.25 / kSampleRate));
    // The gain matches the loudest 0.05 s RMS window to LoudnessDb, then is capped so the peak
    // stays at or under 0.85. The 1e-6 floors avoid dividing by zero on silence.
    float gain = DbToGain(mix.LoudnessDb) / std::max(LoudestRms(sound, 0.05), 1e-6f);
    gain = std::min(gain, kEffectCeiling / std::max(Peak(sound), 1e-6f));
    Scale(sound, gain);
    return sound;
}

} // namespace tw::audiogen
