/*
 * Turns a song sheet into the final stereo mix. Arrange produces the score; each part is rendered
 * into its own bus, which is summed into the mix and into two effect sends. Drum samples are
 * placed at their hit times, and the echo and reverb run over the sends and are added back. The
 * result is scaled to a fixed RMS and soft-clipped, and every buffer shares the score's frame
 * count.
 */
#include "tools/assetgen/audio/music/SongRenderer.h"

#include "tools/assetgen/audio/music/Arranger.h"
#include "tools/assetgen/audio/synth/Echo.h"
#include "tools/assetgen/audio/synth/EffectRun.h"
#include "tools/assetgen/audio/synth/Levels.h"
#include "tools/assetgen/audio/synth/Reverb.h"

#include <algorithm>
#include <cmath>

namespace tw::audiogen {
namespace {

// Music sits under the effects: loud enough to carry, with room left for explosions.
constexpr float kMusicRmsDb = -18.0f;
constexpr float kClipKnee = 0.6f;
constexpr float kCeiling = 0.87f; // about -1.2 dBFS, so the lossy encoder's overshoot stays clear of 0 dB
constexpr double kReverbWarmup = 6.0;
constexpr double kEchoWarmup = 8.0;

// Expects `from` to hold at least as many frames as `to`; every buffer here is built with the same
// frame count.
void AddInto(Stereo& to, const Stereo& from, float gain) {
    for (std::size_t i = 0; i < to.Frames(); ++i) {
        to.Left[i] += from.Left[i] * gain;
        to.Right[i] += from.Right[i] * gain;
    }
}

void PlaceDrums(const std::vector<DrumHit>& hits, const DrumKit& kit, Stereo& out) {
    const std::size_t total = out.Frames();
    for (const DrumHit& hit : hits) {
        const Mono& sample = kit.Sample(hit.Which);
        const PanGains pan = Pan(DrumKit::PanOf(hit.Which));
        // The modulo wraps a hit placed at or past the end back into the recording.
        std::size_t at = FramesOf(hit.Time) % total;
        for (std::size_t i = 0; i < sample.size(); ++i, ++at) {
            if (at == total) at = 0; // a hit at the very end rings on at the start
            out.Left[at] += sample[i] * hit.Velocity * pan.Left;
            out.Right[at] += sample[i] * hit.Velocity * pan.Right;
        }
    }
}

// Pools both channels: a left RMS of 0.2 with a silent right gives sqrt(0.5 * 0.04) ≈ 0.141.
float StereoRms(const Stereo& mix) {
    const float left = Rms(mix.Left), right = Rms(mix.Right);
    return std::sqrt(0.5f * (left * left + right * right));
}

} // namespace

Stereo RenderSong(const SongSheet& sheet) {
    const Score score = Arrange(sheet);
    const std::size_t frames = score.Frames;
    Stereo mix(frames), roomSend(frames), echoSend(frames);

    for (std::size_t p = 0; p < kPartCount; ++p) {
        const Instrument& instrument = sheet.Players.Of(static_cast<Part>(p));
        if (score.Parts[p].empty()) continue;
        Stereo bus(frames);
        // Each note is a copy, so Transpose and Pan change only what is rendered and leave the
        // score as it was.
        for (Note note : score.Parts[p]) {
            note.Pitch += instrument.Transpose;
            note.Pan = instrument.Pan;
            RenderNote(instrument.Sound, note, bus, true);
        }
        AddInto(mix, bus, instrument.Level);
        // The sends are taken after Level, so turning a part down also lowers its reverb and echo.
        AddInto(roomSend, bus, instrument.Level * instrument.Reverb);
        AddInto(echoSend, bus, instrument.Level * instrument.Echo);
    }

    Stereo drums(frames);
    PlaceDrums(score.Drums, DrumKit(), drums);
    AddInto(mix, drums, sheet.DrumLevel);
    // Drums get a room send but no echo send.
    AddInto(roomSend, drums, sheet.DrumLevel * sheet.DrumReverb);

    // A quarter note lasts 60 / Tempo seconds and a sixteenth 15 / Tempo, so 3 steps at 150 give a
    // delay of 0.3 s.
    Echo echo(sheet.EchoSteps * 15.0 / sheet.Tempo, sheet.EchoFeedback);
    const Stereo echoes = RunLooped(echo, echoSend, FramesOf(kEchoWarmup));
    AddInto(mix, echoes, 1.0f);
    // Half of the echoes also go into the room, so the repeats are reverberated too.
    AddInto(roomSend, echoes, 0.5f);
    Reverb room(sheet.RoomSize, sheet.RoomDamping);
    AddInto(mix, RunLooped(room, roomSend, FramesOf(kReverbWarmup)), 1.0f);

    // The floor of 1e-6 keeps a silent mix from dividing by zero. Scaling comes before the clip so
    // that the knee and ceiling act on the normalised level.
    const float gain = DbToGain(kMusicRmsDb) / std::max(StereoRms(mix), 1e-6f);
    for (Mono* channel : {&mix.Left, &mix.Right}) {
        Scale(*channel, gain);
        SoftClip(*channel, kClipKnee, kCeiling);
    }
    return mix;
}

} // namespace tw::audiogen
