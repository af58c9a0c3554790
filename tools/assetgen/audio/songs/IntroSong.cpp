#include "tools/assetgen/audio/music/Instruments.h"
#include "tools/assetgen/audio/songs/Songs.h"

#include <string>

namespace tw::audiogen {
namespace {

// D minor, 96 beats a minute: a bar lasts 2.5 s. The climax starts exactly at bar 22,
// second 55, where the game picks the title music up again after a game.
const Groove kHalfTime = {{Drum::Kick, "X... .... ..x. ...."},
                          {Drum::Snare, ".... .... X... ...."},
                          {Drum::ClosedHat, "x.o. x.o. x.o. x.o."}};
const Groove kAnthem = {{Drum::Kick, "X... ..x. x... ..x."},
                        {Drum::Snare, ".... X... .... X..."},
                        {Drum::ClosedHat, "x.x. x.x. x.x. x.o."},
                        {Drum::OpenHat, ".... .... .... ..x."}};
const Groove kMarch = {{Drum::Kick, "X..x ..x. x..x ..x."},
                       {Drum::Snare, ".... X... .... X..o"},
                       {Drum::Shaker, "xoxo xoxo xoxo xoxo"},
                       {Drum::LowTom, "..o. .... ..o. ...."}};
const Groove kTomFill = {{Drum::Kick, "X... .... x... ...."},
                         {Drum::HighTom, ".... x.x. .... ...."},
                         {Drum::LowTom, ".... .... x.x. x..."},
                         {Drum::Snare, ".... .... .... .xXX"}};

constexpr std::string_view kThemeStart =
    "d5/6 e5/2 f5/4 a5/4 | bb5/6 a5/2 f5/4 d5/4 | c6/6 bb5/2 a5/4 f5/4 | "
    "g5/12 e5/4 | d5/6 e5/2 f5/4 a5/4 | bb5/6 c6/2 d6/4 bb5/4 | ";

} // namespace

SongSheet IntroSong() {
    static const std::string kTheme = std::string(kThemeStart) + "a5/6 g5/2 f5/4 e5/4 | e5/4 c#5/4 e5/4 a5/4";
    static const std::string kThemeClimax =
        std::string(kThemeStart) + "bb5/4 a5/4 g5/4 f5/4 | e5/8 c#5/4 a4/4";

    SongSheet song{
        .Title = "Intro",
        .Tempo = 96.0,
        .Players =
            {
                .Lead = {.Sound = BrassLead(), .Level = 1.0f, .Reverb = 0.3f, .Echo = 0.12f},
                .Counter = {.Sound = Bell(), .Level = 1.1f, .Pan = 0.25f, .Reverb = 0.4f, .Echo = 0.2f},
                .Pad = {.Sound = WidePad(), .Level = 1.0f, .Reverb = 0.35f},
                .Bass = {.Sound = SynthBass(), .Level = 0.9f, .Reverb = 0.0f},
                .Arp = {.Sound = Pluck(), .Level = 0.7f, .Pan = -0.3f, .Reverb = 0.25f, .Echo = 0.3f},
            },
        .PadLow = 53,
        .RoomSize = 0.85f};

    song.Sections = {
        // Opening: the chords swell in under a bell that hints at the theme.
        {.Chords = "Dm | Bbmaj7 | Gm7 | Asus4 A | Dm | Bb A",
         .Counter = "r/16 | r/16 | d5/6 e5/2 f5/8 | e5/16 | d5/6 e5/2 f5/4 a5/4 | bb5/8 a5/8",
         .Bass = "R--- ---- ---- ----",
         .Arp = "0-1-2-3-4-3-2-1-",
         .Energy = 0.8f},
        // The theme, over a half-time beat.
        {.Chords = "Dm | Bb | F | C | Dm | Bb | Gm | A",
         .Melody = kTheme,
         .Drums = &kHalfTime,
         .Fill = &kTomFill,
         .Bass = "R-R- R-R- R-R- R-5-",
         .Arp = "0-2-1-3-0-2-1-3-",
         .Crash = true,
         .Energy = 0.85f},
        // A second, lyrical theme in F major; the bell answers each phrase.
        {.Chords = "F | C | Dm | Bb | F | C | Bb | A7",
         .Melody =
             "a5/8 g5/4 f5/4 | e5/8 g5/8 | f5/6 e5/2 d5/4 f5/4 | d5/16 | a5/8 bb5/4 c6/4 | g5/8 e5/4 c5/4 | "
             "d5/6 f5/2 bb5/4 a5/4 | a5/4 g5/4 e5/4 c#5/4",
         .Counter = "r/16 | r/8 c6/4 g5/4 | r/16 | r/8 f5/4 d5/4 | r/16 | r/8 c6/4 e6/4 | r/16 | r/16",
         .Drums = &kAnthem,
         .Fill = &kTomFill,
         .Bass = "R--- --R- R--- 5---",
         .Arp = "0.1.2.0.1.2.0.1.",
         .Energy = 0.85f},
        // Climax at 0:55: the theme at full strength with a bell counter-melody.
        {.Chords = "Dm | Bb | F | C | Dm | Bb | Gm | A",
         .Melody = kThemeClimax,
         .Counter = "d6/8 a5/8 | bb5/8 f5/8 | c6/8 a5/8 | g5/8 e5/8 | d6/8 a5/8 | bb5/8 d6/8 | g5/8 bb5/8 | "
                    "a5/8 c#6/8",
         .Drums = &kAnthem,
         .Fill = &kTomFill,
         .Bass = "R-RR R-R- R-RR 5-8-",
         .Arp = "0123432101234321",
         .Crash = true,
         .Energy = 1.0f},
        // Bridge: a marching call and answer that climbs back to the dominant.
        {.Chords = "Bb | C | Am | Dm | Gm | C7 | Bb | A",
         .Melody =
             "f5/2 g5/2 a5/4 f5/4 d5/4 | e5/2 f5/2 g5/4 e5/4 c5/4 | e5/2 f5/2 g5/4 a5/4 c6/4 | d6/8 a5/8 | "
             "bb5/2 a5/2 g5/4 d5/4 g5/4 | c6/2 bb5/2 g5/4 e5/4 c5/4 | d5/4 f5/4 bb5/4 d6/4 | c#6/12 r/4",
         .Drums = &kMarch,
         .Fill = &kTomFill,
         .Bass = "R--R --R- R--R --5-",
         .Arp = "0.1.2.0.1.2.0.1.",
         .Crash = true,
         .Energy = 0.9f},
        // The music settles back to where it began, ready to start over.
        {.Chords = "Gm | Asus4 A",
         .Counter = "d5/8 bb4/8 | a4/16",
         .Bass = "R--- ---- ---- ----",
         .Arp = "0-1-2-3-4-3-2-1-",
         .Energy = 0.75f},
    };
    return song;
}

} // namespace tw::audiogen
