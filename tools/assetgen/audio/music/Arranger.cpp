/*
 * Turns a song sheet into a Score. Arrange walks the sections in order, and for each one a
 * SectionArranger parses its chords, takes the section's length in steps from them, and appends
 * timed notes and drum hits straight into the one shared score. Each section starts at the total
 * step count of the sections before it. Times are counted in steps of a quarter beat and turned
 * into seconds with the sheet's tempo. Text errors surface as std::invalid_argument tagged with
 * the song title and the 1-based section number.
 */
#include "tools/assetgen/audio/music/Arranger.h"

#include "tools/assetgen/audio/music/NoteText.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace tw::audiogen {
namespace {

constexpr double kLongestBreath = 0.05; // seconds between a held note and the next

// Players lean on the first beat of a bar, less on the third, a little on every beat, and
// never hit two notes quite alike; all of it reproducible.
float Accent(int step) {
    // A step divisible by 16 also passes the 8 and 4 tests, so the order of the checks picks the
    // strongest accent.
    const float beat = step % 16 == 0 ? 0.12f : step % 8 == 0 ? 0.07f : step % 4 == 0 ? 0.04f : 0.0f;
    // Multiplying by the large odd constant scrambles the step (unsigned arithmetic wraps, so it
    // cannot overflow), and the top byte taken mod 9 gives an offset from -4 to 4. The result
    // therefore stays between 0.788 and 0.972. For example, step 0 gives a wobble of -4 and
    // returns 0.82 + 0.12 - 0.032 = 0.908.
    const auto wobble = static_cast<float>((static_cast<unsigned>(step) * 2654435761u >> 24) % 9) - 4.0f;
    return 0.82f + beat + wobble * 0.008f;
}

// A velocity of 0 for '.' makes AddDrums skip the step. Any other character throws, and Arrange
// adds the song and section to the message.
float DrumVelocity(char c) {
    switch (c) {
    case 'X':
        return 1.0f;
    case 'x':
        return 0.75f;
    case 'o':
        return 0.4f;
    case '.':
        return 0.0f;
    }
    throw std::invalid_argument(std::string("unknown drum mark '") + c + "'");
}

// Arranges one section into the score it was given. It writes straight into `score_` and keeps
// references to the sheet and section, so all three must outlive it.
class SectionArranger {
public:
    // The section's length in steps is where its last chord ends, so the chord line alone sets how
    // long the section is. Every step lasts a quarter of a beat: at tempo 120, 60 / 120 / 4 =
    // 0.125 s.
    SectionArranger(const SongSheet& sheet, const Section& section, int firstStep, Score& score)
        : sheet_(sheet), section_(section), chords_(ParseChords(section.Chords)),
          steps_(static_cast<int>(chords_.size() == 0 ? 0 : chords_.back().Step + chords_.back().Length)),
          firstStep_(firstStep), stepSeconds_(60.0 / sheet.Tempo / 4.0), score_(score) {}

    int Steps() const { return steps_; }

    void Arrange() {
        const int bars = steps_ / kStepsPerBar;
        if (!section_.Melody.empty()) AddLine(Part::Lead, ParseMelody(section_.Melody, bars));
        if (!section_.Counter.empty()) AddLine(Part::Counter, ParseMelody(section_.Counter, bars));
        if (section_.Pad) AddPad();
        if (!section_.Bass.empty())
            WalkPattern(section_.Bass,
                        [this](int step, int length, char mark) { AddBass(step, length, mark); });
        if (!section_.Arp.empty())
            WalkPattern(section_.Arp,
                        [this](int step, int length, char mark) { AddArp(step, length, mark); });
        AddDrums(bars);
    }

private:
    double Seconds(int step) const { return (firstStep_ + step) * stepSeconds_; }

    // Returns the first chord that is still sounding at `step`. Steps past the end of the last
    // chord get the last chord.
    const Chord& ChordAt(int step) const {
        for (const TimedChord& chord : chords_)
            if (step < chord.Step + chord.Length) return chord.Harmony;
        return chords_.back().Harmony;
    }

    // `legato` is the share of its length a note is held; long notes let go only briefly,
    // so a held bass or chord does not leave a hole before the next one.
    void Add(Part part, int step, int length, int pitch, float velocity, double legato) {
        const double written = length * stepSeconds_;
        // For example, at 0.125 s a step, a 4-step lead note with legato 0.94 is written as 0.5 s
        // and lets go 0.03 s early, so it lasts 0.47 s. A 16-step note (2 s) would let go 0.12 s
        // early, but the cap of kLongestBreath cuts that to 0.05 s. Legato 1.0 holds the note for
        // its full length.
        const double gate = written - std::min(written * (1.0 - legato), kLongestBreath);
        score_.Parts[static_cast<std::size_t>(part)].push_back(
            {Seconds(step), gate, static_cast<double>(pitch), velocity * section_.Energy});
    }

    void AddLine(Part part, const std::vector<MelodyNote>& notes) {
        for (const MelodyNote& note : notes)
            Add(part, note.Step, note.Length, note.Pitch, Accent(note.Step), 0.94);
    }

    void AddPad() {
        for (std::size_t i = 0; i < chords_.size(); ++i) {
            int length = chords_[i].Length;
            // A chord written again is held on, not struck again.
            while (i + 1 < chords_.size() && chords_[i + 1].Harmony == chords_[i].Harmony)
                length += chords_[++i].Length;
            // After the merge loop, `i` points at the last repeated chord, so this steps back to
            // where the first of the run began. For example, Am(4 steps) Am(4) starting at step 0
            // leaves i = 1, and 4 + 4 - 8 = 0.
            const int step = chords_[i].Step + chords_[i].Length - length;
            for (int pitch : CloseVoicing(chords_[i].Harmony, sheet_.PadLow))
                Add(Part::Pad, step, length, pitch, 0.7f, 1.0);
        }
    }

    // Calls `play` for every sounding mark of a repeating pattern with its length in steps,
    // counting the '-' marks that hold it.
    void WalkPattern(std::string_view text, const std::function<void(int, int, char)>& play) const {
        const std::string pattern = ParsePattern(text);
        // The pattern repeats by wrapping its index, so a short pattern tiles the whole section,
        // and a hold can carry across the pattern's end.
        auto mark = [&](int step) { return pattern[static_cast<std::size_t>(step) % pattern.size()]; };
        for (int step = 0; step < steps_; ++step) {
            const char c = mark(step);
            // A '-' is reached here only when no sounding mark comes before it (for example, at
            // step 0), so it starts nothing.
            if (c == '.' || c == '-') continue;
            int length = 1;
            // A hold is cut off at the end of the section, so notes never run into the next
            // section.
            while (step + length < steps_ && mark(step + length) == '-')
                ++length;
            play(step, length, c);
        }
    }

    void AddBass(int step, int length, char mark) {
        const Chord& chord = ChordAt(step);
        // The chord's tones by their place in a stacked triad or seventh chord.
        auto tone = [&](std::size_t index) { return chord.Tones[std::min(index, chord.Tones.size() - 1)]; };
        int pitch = 0;
        switch (mark) {
        case 'R':
        case '8':
            // 'R' and '8' use the slash bass (`chord.Bass`); '8' is the same note an octave up.
            // The other marks count up from the root.
            pitch = BassNote(chord, sheet_.BassLow) + (mark == '8' ? 12 : 0);
            break;
        case '3':
        case '5':
            // The index is clamped to the last tone, so on a two-tone "5" chord both '3' and '5'
            // give the fifth.
            pitch = NoteFrom(chord.Root + tone(mark == '3' ? 1 : 2), sheet_.BassLow);
            break;
        case '7':
            // The fourth stacked tone is used if there is one, which for add9 chords is the ninth.
            // Otherwise it uses 10 semitones, the minor seventh.
            pitch = NoteFrom(chord.Root + (chord.Tones.size() > 3 ? tone(3) : 10), sheet_.BassLow);
            break;
        default:
            throw std::invalid_argument(std::string("unknown bass mark '") + mark + "'");
        }
        Add(Part::Bass, step, length, pitch, Accent(step), 0.9);
    }

    void AddArp(int step, int length, char mark) {
        if (mark < '0' || mark > '9')
            throw std::invalid_argument(std::string("unknown arpeggio mark '") + mark + "'");
        // Arpeggios use the close voicing an octave above the pad.
        const std::vector<int> notes = CloseVoicing(ChordAt(step), sheet_.PadLow + 12);
        const auto index = static_cast<std::size_t>(mark - '0');
        // Digits beyond the chord's notes climb into higher octaves. For example, with a
        // three-note voicing, '4' plays notes[1] + 12. The voicing may have fewer notes than the
        // chord has tones, because duplicates are removed.
        const int pitch = notes[index % notes.size()] + 12 * static_cast<int>(index / notes.size());
        Add(Part::Arp, step, length, pitch, Accent(step), 0.8);
    }

    void AddDrums(int bars) {
        if (section_.Crash) score_.Drums.push_back({Drum::Crash, Seconds(0), 0.9f * section_.Energy});
        for (int bar = 0; bar < bars; ++bar) {
            // Only the last bar of the section can use the fill groove.
            const bool fill = section_.Fill && bar == bars - 1;
            const Groove* groove = fill ? section_.Fill : section_.Drums;
            if (!groove) continue;
            for (const DrumLine& line : *groove) {
                const std::string pattern = ParsePattern(line.Pattern);
                for (int step = 0; step < kStepsPerBar; ++step) {
                    // A fill's pattern is read from its own start in the last bar. A regular
                    // groove keeps counting across bars, so a pattern longer than a bar continues
                    // into the next one. Either way, the hit lands at the bar's real time.
                    const int at = fill ? step : bar * kStepsPerBar + step;
                    const float velocity =
                        DrumVelocity(pattern[static_cast<std::size_t>(at) % pattern.size()]);
                    if (velocity > 0)
                        score_.Drums.push_back(
                            {line.Which, Seconds(bar * kStepsPerBar + step), velocity * section_.Energy});
                }
            }
        }
    }

    const SongSheet& sheet_;
    const Section& section_;
    std::vector<TimedChord> chords_;
    int steps_;
    int firstStep_;
    double stepSeconds_;
    Score& score_;
};

} // namespace

// Errors other than std::invalid_argument pass through without the song and section being named.
Score Arrange(const SongSheet& sheet) {
    Score score;
    int step = 0;
    for (std::size_t i = 0; i < sheet.Sections.size(); ++i) {
        try {
            SectionArranger section(sheet, sheet.Sections[i], step, score);
            section.Arrange();
            step += section.Steps();
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(std::string(sheet.Title) + ", section " + std::to_string(i + 1) +
                                        ", " + e.what());
        }
    }
    // The total length uses the same step length as every section's notes, so Frames falls exactly
    // where the last section ends.
    score.Frames = FramesOf(step * 60.0 / sheet.Tempo / 4.0);
    return score;
}

} // namespace tw::audiogen
