/*
 * Lists each audio file and maps a file index to the routine that makes it. The first three
 * entries are songs, rendered to stereo through RenderSong; the rest are effects, each one mono
 * channel. RenderAsset relies on kAssets listing the songs in kSongs order, followed by the
 * effects in kEffects order.
 */
#include "tools/assetgen/audio/Catalog.h"

#include "tools/assetgen/audio/effects/Effects.h"
#include "tools/assetgen/audio/music/SongRenderer.h"
#include "tools/assetgen/audio/songs/Songs.h"

#include <array>
#include <stdexcept>

namespace tw::audiogen {
namespace {

// The songs are files 1 to 3; the game's sound effects 0 to 8 are files 4 to 12.
constexpr std::array<AudioAsset, 12> kAssets = {{
    {"FX_01.qdb", "Intro", true},
    {"FX_02.qdb", "Land", true},
    {"FX_03.qdb", "Flying", true},
    {"FX_04.qdb", "normal shot", false},
    {"FX_05.qdb", "water splash", false},
    {"FX_06.qdb", "charged shot", false},
    {"FX_07.qdb", "shield hit", false},
    {"FX_08.qdb", "ship destroyed", false},
    {"FX_09.qdb", "small explosion", false},
    {"FX_10.qdb", "big explosion", false},
    {"FX_11.qdb", "transformation", false},
    {"FX_12.qdb", "fuel pickup", false},
}};

using SongMaker = SongSheet (*)();
using EffectMaker = Mono (*)();
// Order must match the first three entries of kAssets.
constexpr std::array<SongMaker, 3> kSongs = {IntroSong, LandSong, FlyingSong};
// Order must match kAssets from index 3 onward.
constexpr std::array<EffectMaker, 9> kEffects = {NormalShot,   WaterSplash,    ChargedShot,
                                                 ShieldHit,    ShipDestroyed,  SmallExplosion,
                                                 BigExplosion, Transformation, FuelPickup};

} // namespace

std::span<const AudioAsset> AudioAssets() {
    return kAssets;
}

std::vector<Mono> RenderAsset(std::size_t index) {
    // A bad index throws rather than reading past either table.
    if (index >= kAssets.size()) throw std::out_of_range("no audio asset " + std::to_string(index));
    if (index < kSongs.size()) {
        Stereo song = RenderSong(kSongs[index]());
        // A song comes back as two channels, left then right.
        return {std::move(song.Left), std::move(song.Right)};
    }
    // Effects are offset past the songs; index 4 ("FX_05.qdb") gives kEffects[1], WaterSplash.
    return {kEffects[index - kSongs.size()]()};
}

} // namespace tw::audiogen
