// The tune text must read as written, and a miscounted bar or unknown chord must stop the
// build with a message that says where, rather than shifting the rest of a song out of time.

#include "tools/assetgen/audio/music/NoteText.h"

#include "tools/assetgen/audio/music/Arranger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tw::audiogen {
namespace {

template <class F> std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "no error";
}

TEST(NoteText, PitchesAreMidiNoteNumbers) {
    EXPECT_EQ(ParsePitch("c4"), 60);
    EXPECT_EQ(ParsePitch("a4"), 69);
    EXPECT_EQ(ParsePitch("bb3"), 58);
    EXPECT_EQ(ParsePitch("b3"), 59);
    EXPECT_EQ(ParsePitch("f#5"), 78);
    EXPECT_EQ(ParsePitch("cb5"), 71); // C flat is the B below
}

TEST(NoteText, MelodyCarriesLengthsHoldsAndRests) {
    const auto notes = ParseMelody("d5/6 e5/2 f5/4 - | r/8 a5/4 -", 2);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].Step, 0);
    EXPECT_EQ(notes[0].Length, 6);
    EXPECT_EQ(notes[2].Pitch, ParsePitch("f5"));
    EXPECT_EQ(notes[2].Step, 8);
    EXPECT_EQ(notes[2].Length, 8); // "-" held it for another 4 steps, the length carried over
    EXPECT_EQ(notes[3].Step, 24);  // after a rest of 8 steps in the second bar
    EXPECT_EQ(notes[3].Length, 8);
}

TEST(NoteText, BadMelodiesNameTheBar) {
    EXPECT_EQ(ErrorOf([] { ParseMelody("c4/16 | c4/12", 2); }), "bar 2: holds 12 steps instead of 16");
    EXPECT_EQ(ErrorOf([] { ParseMelody("c4/16", 2); }), "melody has 1 bars, the chords 2");
    EXPECT_EQ(ErrorOf([] { ParseMelody("r/4 -/12", 1); }), "bar 1: '-' holds nothing");
    EXPECT_EQ(ErrorOf([] { ParseMelody("h4/16", 1); }), "bar 1: 'h4' is not a note name");
    EXPECT_EQ(ErrorOf([] { ParseMelody("c/16", 1); }), "bar 1: missing number in 'c'");
    EXPECT_EQ(ErrorOf([] { ParseMelody("c4/0 c4/16", 1); }), "bar 1: zero length in 'c4/0'");
}

TEST(NoteText, ChordsShareTheirBar) {
    const auto chords = ParseChords("Dm | Bb A | D/F#");
    ASSERT_EQ(chords.size(), 4u);
    EXPECT_EQ(chords[1].Step, 16);
    EXPECT_EQ(chords[1].Length, 8);
    EXPECT_EQ(chords[1].Harmony.Root, 10);
    EXPECT_EQ(chords[1].Harmony.Tones, (std::vector<int>{0, 4, 7}));
    EXPECT_EQ(chords[0].Harmony.Tones, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(chords[3].Harmony.Root, 2);
    EXPECT_EQ(chords[3].Harmony.Bass, 6);
    EXPECT_EQ(ErrorOf([] { ParseChords("C | Dm Em G"); }), "bar 2: needs 1, 2, 4, 8 or 16 chords, has 3");
    EXPECT_EQ(ErrorOf([] { ParseChords("C | Dx"); }), "bar 2: bad chord 'Dx': unknown chord quality");
    EXPECT_EQ(ErrorOf([] { ParseChords("C/E7"); }), "bar 1: bad chord 'C/E7': trailing text");
}

TEST(NoteText, VoicingsStayInOneOctaveFromTheirLowestNote) {
    EXPECT_EQ(CloseVoicing(ParseChord("C"), 55), (std::vector<int>{55, 60, 64})); // G3 C4 E4
    EXPECT_EQ(CloseVoicing(ParseChord("Am7"), 55), (std::vector<int>{55, 57, 60, 64}));
    EXPECT_EQ(BassNote(ParseChord("D/F#"), 33), 42);
}

TEST(Arranger, ErrorsNameTheSongAndSection) {
    SongSheet sheet{.Title = "Test"};
    sheet.Sections = {{.Chords = "C | G"}, {.Chords = "C | G", .Melody = "c5/16"}};
    EXPECT_EQ(ErrorOf([&] { Arrange(sheet); }), "Test, section 2, melody has 1 bars, the chords 2");
    sheet.Sections = {{.Chords = "C", .Bass = "R-.x R... R... R..."}};
    EXPECT_EQ(ErrorOf([&] { Arrange(sheet); }), "Test, section 1, unknown bass mark 'x'");
    sheet.Sections = {{.Chords = "C", .Arp = "0123 012"}};
    EXPECT_THAT(ErrorOf([&] { Arrange(sheet); }), testing::HasSubstr("not a whole number of bars"));
}

TEST(Arranger, PatternsFollowTheChordsAndHoldThroughDashes) {
    SongSheet sheet{.Title = "Test", .Tempo = 120.0, .PadLow = 55, .BassLow = 33};
    sheet.Sections = {{.Chords = "C G", .Bass = "R--. 5... R... 8---", .Pad = false}};
    const Score score = Arrange(sheet);
    const auto& bass = score.Parts[static_cast<std::size_t>(Part::Bass)];
    ASSERT_EQ(bass.size(), 4u);
    EXPECT_EQ(bass[0].Pitch, 36);         // C2
    EXPECT_EQ(bass[1].Pitch, 43);         // G2, the fifth of C
    EXPECT_EQ(bass[2].Pitch, 43);         // G2, the root of G
    EXPECT_EQ(bass[3].Pitch, 55);         // G3, an octave up
    EXPECT_DOUBLE_EQ(bass[2].Start, 1.0); // a bar of 4/4 at 120 lasts 2 s
    EXPECT_NEAR(bass[0].Gate, 3 * 0.125 * 0.9, 1e-9);
    EXPECT_EQ(score.Frames, static_cast<std::size_t>(2 * kSampleRate));
}

} // namespace
} // namespace tw::audiogen
