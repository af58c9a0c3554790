/*
 * Turns the note text into timed data. Split and Words cut a line into bars and tokens as views
 * into the caller's text. ParseMelody and ParseChords walk those bars, keeping a running step
 * count from the start of the line, while ParsePattern only strips spaces and checks the length.
 * Every failure is a std::invalid_argument, and errors raised inside a bar are caught and thrown
 * again with the bar number in front, so the message says where the text went wrong.
 */
#include "tools/assetgen/audio/music/NoteText.h"

#include <cctype>
#include <stdexcept>

namespace tw::audiogen {
namespace {

// Keeps empty pieces and always returns at least one: "a||b" gives "a", "" and "b", and "" gives
// one empty piece. A trailing "|" therefore makes an extra, empty bar.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Drops the empty pieces that runs of spaces leave behind. Only ' ' separates words, so a tab
// stays inside a word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view word : Split(text, ' '))
        if (!word.empty()) words.push_back(word);
    return words;
}

// Accepts plain decimal digits only, so a sign or an empty string throws. The message names the
// whole token for context.
int ParseCount(std::string_view digits, std::string_view token) {
    int value = 0;
    if (digits.empty()) throw std::invalid_argument("missing number in '" + std::string(token) + "'");
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("bad number in '" + std::string(token) + "'");
        value = value * 10 + (c - '0');
    }
    return value;
}

// `bar` counts from zero, but the message shows it counting from one.
std::string InBar(std::size_t bar, const std::string& what) {
    return "bar " + std::to_string(bar + 1) + ": " + what;
}

} // namespace

int ParsePitch(std::string_view token) {
    std::string_view rest = token;
    const int name = ParseNoteName(rest);
    // The octave is read from the digits that ParseNoteName leaves in `rest`, so "c4" gives (4 +
    // 1) * 12 + 0 = 60. A minus sign is rejected, so octaves below 0 cannot be written.
    return (ParseCount(rest, token) + 1) * 12 + name;
}

std::vector<MelodyNote> ParseMelody(std::string_view text, int bars) {
    std::vector<MelodyNote> notes;
    const std::vector<std::string_view> barTexts = Split(text, '|');
    if (static_cast<int>(barTexts.size()) != bars)
        throw std::invalid_argument("melody has " + std::to_string(barTexts.size()) + " bars, the chords " +
                                    std::to_string(bars));
    // The length starts at 4 steps and carries over from token to token and from bar to bar, so
    // "e5/2 g5" makes g5 two steps long as well.
    int length = 4;
    bool sounding = false; // whether "-" has a note to hold
    for (std::size_t bar = 0; bar < barTexts.size(); ++bar) {
        int step = static_cast<int>(bar) * kStepsPerBar;
        const int barEnd = step + kStepsPerBar;
        for (std::string_view token : Words(barTexts[bar])) {
            try {
                const auto slash = token.find('/');
                // The length is read before the token's meaning, so "-/4" or "r/8" also sets the
                // new default length.
                if (slash != std::string_view::npos) length = ParseCount(token.substr(slash + 1), token);
                if (length <= 0) throw std::invalid_argument("zero length in '" + std::string(token) + "'");
                const std::string_view what = token.substr(0, slash);
                if (what == "-") {
                    // `sounding` also survives the bar line, so a "-" that opens a bar lengthens
                    // the previous bar's last note across it. After an "r" a "-" throws.
                    if (!sounding) throw std::invalid_argument("'-' holds nothing");
                    notes.back().Length += length;
                } else if (what == "r") {
                    sounding = false;
                } else {
                    // The note starts at the running step even when its length runs past the end
                    // of the bar. That only shows up in the bar total checked below.
                    notes.push_back({step, length, ParsePitch(what)});
                    sounding = true;
                }
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(InBar(bar, e.what()));
            }
            // Rests and holds move time forward just as notes do.
            step += length;
        }
        // The count reported, step - barEnd + 16, is the bar's own total: "c5/8 d5/12" reports 20.
        // An empty bar totals 0 and throws, so an empty melody string, which splits into one empty
        // bar, is rejected.
        if (step != barEnd)
            throw std::invalid_argument(InBar(bar, "holds " + std::to_string(step - barEnd + kStepsPerBar) +
                                                       " steps instead of " + std::to_string(kStepsPerBar)));
    }
    return notes;
}

std::vector<TimedChord> ParseChords(std::string_view text) {
    std::vector<TimedChord> chords;
    const std::vector<std::string_view> barTexts = Split(text, '|');
    for (std::size_t bar = 0; bar < barTexts.size(); ++bar) {
        const std::vector<std::string_view> symbols = Words(barTexts[bar]);
        // The test 16 % n == 0 allows only 1, 2, 4, 8 or 16 chords. "Gm A" makes two chords of 8
        // steps each, one at the start of the bar and one at its middle.
        if (symbols.empty() || kStepsPerBar % symbols.size() != 0)
            throw std::invalid_argument(
                InBar(bar, "needs 1, 2, 4, 8 or 16 chords, has " + std::to_string(symbols.size())));
        const int length = kStepsPerBar / static_cast<int>(symbols.size());
        for (std::size_t i = 0; i < symbols.size(); ++i) {
            try {
                chords.push_back({static_cast<int>(bar) * kStepsPerBar + static_cast<int>(i) * length, length,
                                  ParseChord(symbols[i])});
            } catch (const std::invalid_argument& e) {
                throw std::invalid_argument(InBar(bar, e.what()));
            }
        }
    }
    return chords;
}

std::string ParsePattern(std::string_view text) {
    std::string pattern;
    for (char c : text)
        if (c != ' ') pattern += c;
    // Only spaces are removed, and the characters themselves are not checked here. "R-.R R-.5" on
    // its own is 8 steps and throws, as does an empty pattern.
    if (pattern.empty() || pattern.size() % kStepsPerBar != 0)
        throw std::invalid_argument("pattern '" + std::string(text) + "' is " +
                                    std::to_string(pattern.size()) + " steps, not a whole number of bars");
    return pattern;
}

} // namespace tw::audiogen
