/*
 * Builds the "Land" song sheet, a G major piece at 116 beats a minute made of six sections played
 * in list order. The grooves, the bass and arpeggio patterns and the phrase starts at file scope
 * are shared between sections. LandSong joins each phrase start to one of two endings, so the open
 * and closed versions differ only in their last bars. The finale is a copy of the theme section
 * with the marimba answers and full energy added, so the theme must be set up before the copy is
 * made.
 */
#include "tools/assetgen/audio/music/Instruments.h"
#include "tools/assetgen/audio/songs/Songs.h"

#include <string>

namespace tw::audiogen {
namespace {

// G major with a mixolydian F chord for the open-road feeling, 116 beats a minute.
const Groove kStroll = {{Drum::Kick, "X... ..x. x... ..x."}, {Drum::ClosedHat, "x.x. x.x. x.x. x.x."}};
// Each drum line is four groups of four steps; the walk puts a snare line over the same kick
// pattern as the stroll.
const Groove kWalk = {{Drum::Kick, "X... ..x. x... ..x."},
                      {Drum::Snare, ".... x... .... x..o"},
                      {Drum::ClosedHat, "x.xo x.xo x.xo x.xo"}};
const Groove kGallop = {{Drum::Kick, "X..x ..x. X..x ..x."},
                        {Drum::Snare, ".... X... .... X..."},
                        {Drum::ClosedHat, "x.xx x.xx x.xx x.xx"}};
const Groove kClapBreak = {{Drum::Kick, "X... .... x... ...."},
                           {Drum::Clap, ".... X... .... X..."},
                           {Drum::Shaker, "xoxo xoxo xoxo xoxo"}};
// The fill used by every section here that has drums, the finale included through its copy of the
// theme.
const Groove kLandFill = {{Drum::Kick, "X... .... X... ...."},
                          {Drum::Snare, ".... x.o. x.xo XxXX"},
                          {Drum::HighTom, ".... ..x. .... ...."}};

// Shared by the opening riff and both theme sections; the gallop and the clap break bring their
// own bass lines.
constexpr std::string_view kBounce = "R-.R -.5- R-.R -.8-";
constexpr std::string_view kWalkArp = "0-1-2-1-0-1-2-1-";
// Seven of the eight answer bars. Each bar adds up to 16, here 12 + 2 + 2, as each theme bar does
// (3 + 1 + 4 + 4 + 4 in its first bar). The ending appended in LandSong supplies the eighth bar.
constexpr std::string_view kAnswerStart =
    "r/12 d5/2 b4/2 | r/12 a4/2 f#4/2 | r/12 b4/2 g4/2 | r/8 g4/4 e4/4 | "
    "r/12 d5/2 b4/2 | r/12 a4/2 f#4/2 | r/8 g4/4 c5/4 | ";
// Six bars; each ending appended in LandSong adds two more, giving eight bars for the eight chords
// of the theme sections.
constexpr std::string_view kThemeStart = "g4/3 a4/1 b4/4 d5/4 b4/4 | a4/3 b4/1 a4/4 f#4/4 d4/4 | "
                                         "e4/3 f#4/1 g4/4 b4/4 e5/4 | e5/6 d5/2 c5/8 | "
                                         "g4/3 a4/1 b4/4 d5/4 g5/4 | f#5/6 e5/2 d5/4 a4/4 | ";

} // namespace

SongSheet LandSong() {
    // The theme ends open (on D) the first and last time, closed (on G) in between.
    static const std::string kThemeOpen = std::string(kThemeStart) + "c5/3 d5/1 e5/4 g5/4 e5/4 | d5/12 r/4";
    // Ends on G under the final G chord of the second pass, where the open version ends on D over
    // a D chord.
    static const std::string kThemeClosed =
        std::string(kThemeStart) + "c5/3 d5/1 e5/4 d5/4 c5/4 | b4/6 a4/2 g4/8";
    // The marimba's answers in the rests of the theme.
    static const std::string kAnswerClosed = std::string(kAnswerStart) + "r/8 d5/4 b4/4";
    static const std::string kAnswerOpen = std::string(kAnswerStart) + "r/8 a4/4 f#4/4";

    SongSheet song{
        .Title = "Land",
        .Tempo = 116.0,
        .Players =
            {
                .Lead = {.Sound = ChipLead(), .Level = 1.0f, .Reverb = 0.25f, .Echo = 0.15f},
                .Counter = {.Sound = Marimba(), .Level = 1.2f, .Pan = -0.3f, .Reverb = 0.25f},
                .Pad = {.Sound = StringPad(), .Level = 1.0f, .Reverb = 0.3f},
                .Bass = {.Sound = RoundBass(), .Level = 1.0f, .Reverb = 0.0f},
                .Arp = {.Sound = Pluck(), .Level = 0.7f, .Pan = 0.35f, .Reverb = 0.2f, .Echo = 0.2f},
            },
        .PadLow = 48,
        .RoomSize = 0.6f};

    // Kept as a named section because it is played twice: second in the list and, copied, as the
    // finale.
    const Section theme{.Chords = "G | D/F# | Em | C | G | D | C | D",
                        .Melody = kThemeOpen,
                        .Drums = &kWalk,
                        .Fill = &kLandFill,
                        .Bass = kBounce,
                        .Arp = kWalkArp,
                        .Crash = true,
                        .Energy = 0.9f};
    // The theme once more with the marimba answering, ending open to start again.
    Section finale = theme;
    finale.Counter = kAnswerOpen;
    // Raised to 1.0, the same energy as the gallop section.
    finale.Energy = 1.0f;

    // Order: the marimba riff over four chords, the open theme, the closed theme with answers, the
    // gallop, the E minor break and the finale.
    song.Sections = {
        // Setting off: the marimba's riff over a light beat.
        {.Chords = "G | F | C | D",
         .Counter = "g4/2 b4/2 d5/2 b4/2 g4/2 b4/2 d5/4 | f4/2 a4/2 c5/2 a4/2 f4/2 a4/2 c5/4 | "
                    "e4/2 g4/2 c5/2 g4/2 e4/2 g4/2 c5/4 | d4/2 f#4/2 a4/2 f#4/2 d4/2 f#4/2 a4/4",
         .Drums = &kStroll,
         .Fill = &kLandFill,
         .Bass = kBounce,
         .Energy = 0.85f},
        theme,
        {.Chords = "G | D/F# | Em | C | G | D | C | G",
         .Melody = kThemeClosed,
         .Counter = kAnswerClosed,
         .Drums = &kWalk,
         .Fill = &kLandFill,
         .Bass = kBounce,
         .Arp = kWalkArp,
         .Energy = 0.9f},
        // Over the hills: higher, on a galloping beat.
        {.Chords = "F | C | G | G | F | C | D | D",
         .Melody = "a5/4 c6/4 a5/4 f5/4 | g5/6 e5/2 c5/8 | d5/3 e5/1 g5/4 b5/4 d6/4 | d6/12 r/4 | "
                   "c6/4 a5/4 f5/4 a5/4 | g5/4 e5/4 g5/4 c6/4 | a5/6 f#5/2 d5/4 f#5/4 | a5/12 r/4",
         .Drums = &kGallop,
         .Fill = &kLandFill,
         .Bass = "R-R- R-R- R-R- 5-8-",
         .Arp = "0.1.2.3.2.1.0.1.",
         .Crash = true,
         .Energy = 1.0f},
        // A quieter stretch in E minor, hand claps and long notes.
        {.Chords = "Em | C | G | D | Em | C | Am | D",
         .Melody = "b4/16 | c5/8 b4/4 g4/4 | b4/8 d5/8 | a4/16 | b4/8 e5/8 | e5/6 d5/2 c5/8 | "
                   "c5/4 b4/4 a4/4 e4/4 | f#4/8 a4/8",
         .Drums = &kClapBreak,
         .Fill = &kLandFill,
         .Bass = "R--- ---- R--- 5---",
         .Arp = "0-2-1-3-0-2-1-3-",
         .Crash = true,
         .Energy = 0.85f},
        finale,
    };
    return song;
}

} // namespace tw::audiogen
