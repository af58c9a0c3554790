/*
 * Defines the song titled "Flying". Its drum grooves, bass and arpeggio patterns and melody lines
 * are held as constants, and FlyingSong assembles them into seven sections, reusing or copying
 * whole sections where the music repeats. Sections hold string views and Groove pointers, so
 * everything they point at has static storage duration and outlives the returned sheet. Each
 * melody and counter line must fill exactly as many bars as its section's chords.
 */
#include "tools/assetgen/audio/music/Instruments.h"
#include "tools/assetgen/audio/songs/Songs.h"

#include <string>

namespace tw::audiogen {
namespace {

// E minor, 150 beats a minute, four on the floor: speed.
const Groove kLiftOff = {{Drum::Kick, "X... x... X... x..."}, {Drum::ClosedHat, "xoxo xoxo xoxo xoxo"}};
// Snare on steps 5 and 13, the second and fourth beats, with an open hat on the third sixteenth of
// each beat.
const Groove kDrive = {{Drum::Kick, "X... x... X... x..."},
                       {Drum::Snare, ".... X... .... X..."},
                       {Drum::ClosedHat, "xo.o xo.o xo.o xo.o"},
                       {Drum::OpenHat, "..x. ..x. ..x. ..x."}};
// Half time: the only snare falls on step 9, the third beat.
const Groove kGlide = {{Drum::Kick, "X... .... ..x. ...."},
                       {Drum::Snare, ".... .... X... ...."},
                       {Drum::ClosedHat, "x.x. x.x. x.x. x.x."},
                       {Drum::Shaker, "oxox oxox oxox oxox"}};
// Used as the Fill in every section, so it replaces the main groove in each section's last bar.
// Its snare builds to four accents at the end.
const Groove kRush = {{Drum::Kick, "X... X... X... X..."},
                      {Drum::Snare, "..x. x.x. xoxx XXXX"},
                      {Drum::HighTom, "x... .... .... ...."}};

// Each pattern is 16 characters once the spaces go, exactly one bar. kPump ends on the fifth ('5')
// instead of the root.
constexpr std::string_view kPump = "R-RR R-RR R-RR R-5-";
// Digits index the chord's notes upward, so "0123" climbs through the first four and "4321" comes
// back down.
constexpr std::string_view kRun = "0123 2123 0123 4321";
// Holds the five bars that kTheme and kThemeHome share, each summing to 16 steps (2+2+4+2+2+2+2).
// It ends with "| " so the tails appended in FlyingSong carry on from bar six.
constexpr std::string_view kThemeStart = "e5/2 g5/2 b5/4 a5/2 g5/2 f#5/2 g5/2 | e5/6 g5/2 c6/4 b5/4 | "
                                         "d6/2 b5/2 g5/4 d6/2 b5/2 g5/4 | a5/6 f#5/2 d5/8 | "
                                         "e5/2 g5/2 b5/4 a5/2 g5/2 f#5/2 g5/2 | ";
// Eight bars, mostly long opening notes of 12 or 8 steps, matching the eight chords of the skyward
// section.
constexpr std::string_view kSkyward =
    "e6/12 d6/2 c6/2 | d6/8 a5/8 | b5/12 a5/2 b5/2 | g5/8 e5/8 | "
    "c6/12 d6/2 e6/2 | d6/8 a5/4 d6/4 | d#6/8 b5/4 f#5/4 | f#5/4 a5/4 b5/4 d#6/4";
// Follows kSkyward's rhythm bar for bar (12,2,2 | 8,8 | … | 4,4,4,4), so the two lines start and
// end their notes together.
constexpr std::string_view kSkywardHarmony = "c6/12 b5/2 a5/2 | f#5/8 d5/8 | d5/12 c#5/2 d5/2 | b4/8 g4/8 | "
                                             "a5/12 b5/2 c6/2 | f#5/8 d5/4 f#5/4 | b5/8 f#5/4 d#5/4 | "
                                             "d#5/4 f#5/4 f#5/4 b5/4";

} // namespace

SongSheet FlyingSong() {
    // Built once as a static std::string because a Section keeps only a string_view. A temporary
    // would leave that view dangling once FlyingSong returns. The three appended bars bring the
    // total to eight.
    static const std::string kTheme = std::string(kThemeStart) +
                                      "e6/6 d6/2 c6/4 e6/4 | c6/2 b5/2 a5/4 e5/4 a5/4 | "
                                      "d#5/4 f#5/4 b5/8";
    // Ends on e5 held for 12 steps and a 4-step rest, closing on the tonic of E minor.
    static const std::string kThemeHome = std::string(kThemeStart) +
                                          "g5/4 c6/4 e6/4 d6/4 | d6/2 c6/2 b5/4 a5/4 f#5/4 | "
                                          "e5/12 r/4";

    // At 150 quarter notes a minute a step lasts 15 / 150 = 0.1 s, so a bar is 1.6 s and the
    // 3-step echo repeats after 0.3 s. PadLow 52 (E3) starts the pad's voicing on the key's tonic
    // instead of the default 55.
    SongSheet song{
        .Title = "Flying",
        .Tempo = 150.0,
        .Players =
            {
                .Lead = {.Sound = SoaringLead(), .Level = 1.0f, .Reverb = 0.25f, .Echo = 0.2f},
                .Counter = {.Sound = ChipLead(), .Level = 0.6f, .Pan = 0.35f, .Reverb = 0.25f, .Echo = 0.15f},
                .Pad = {.Sound = WidePad(), .Level = 0.9f, .Reverb = 0.3f},
                .Bass = {.Sound = SynthBass(), .Level = 0.9f, .Reverb = 0.0f},
                .Arp = {.Sound = Pluck(), .Level = 0.6f, .Pan = -0.35f, .Reverb = 0.2f, .Echo = 0.25f},
            },
        .PadLow = 52,
        .DrumLevel = 0.85f, // four on the floor is loud enough a little lower
        .RoomSize = 0.7f,
        .EchoSteps = 3.0,
        .EchoFeedback = 0.4f};

    // home and skyward get names because each is played twice, and home is also the starting point
    // for finale.
    const Section home{.Chords = "Em | C | G | D | Em | C | D | Em",
                       .Melody = kThemeHome,
                       .Drums = &kDrive,
                       .Fill = &kRush,
                       .Bass = kPump,
                       .Arp = kRun,
                       .Energy = 0.95f};
    // Above the clouds: long notes in the relative major, a second voice in harmony.
    const Section skyward{.Chords = "C | D | Bm | Em | C | D | B | B",
                          .Melody = kSkyward,
                          .Counter = kSkywardHarmony,
                          .Drums = &kDrive,
                          .Fill = &kRush,
                          .Bass = "R-R- R-R- R-R- R-R-",
                          .Arp = kRun,
                          .Crash = true,
                          .Energy = 1.0f};
    // The last time round, the square lead doubles the melody for a fuller sound.
    Section finale = home;
    // finale is a copy, so the earlier home section keeps no counter line. The copy keeps home's
    // chords, drums, bass and arp, and the counter plays on ChipLead.
    finale.Counter = kThemeHome;
    finale.Crash = true;
    finale.Energy = 1.0f;

    // In order: a 4-bar intro, then six 8-bar sections, 52 bars in all. skyward appears on both
    // sides of the half-time section.
    song.Sections = {
        // Engines up: beat, bass and arpeggio only.
        {.Chords = "Em | C | D | B",
         .Drums = &kLiftOff,
         .Fill = &kRush,
         .Bass = kPump,
         .Arp = kRun,
         .Energy = 0.85f},
        {.Chords = "Em | C | G | D | Em | C | Am | B",
         .Melody = kTheme,
         .Drums = &kDrive,
         .Fill = &kRush,
         .Bass = kPump,
         .Arp = kRun,
         .Crash = true,
         .Energy = 0.95f},
        home,
        skyward,
        // Gliding: half-time, open chords.
        {.Chords = "Am | Em | C | D | Am | Em | C | B",
         .Melody = "a5/8 e5/8 | b5/8 g5/8 | c6/8 g5/8 | a5/8 f#5/8 | a5/8 e5/8 | g5/8 b5/8 | e6/8 c6/8 | "
                   "d#6/8 b5/8",
         .Drums = &kGlide,
         .Fill = &kRush,
         .Bass = "R--- ---- R--- ----",
         .Arp = "0-1-2-1-0-1-2-1-",
         .Crash = true,
         .Energy = 0.85f},
        skyward,
        finale,
    };
    return song;
}

} // namespace tw::audiogen
