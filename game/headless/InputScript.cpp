/*
 * Reads a script line by line: a '#' cuts off the rest of the line, blanks are trimmed and empty
 * lines skipped. ParseLine then takes words off the front of each line with NextWord and checks
 * the frame, the verb and that verb's argument. The first bad line stops the parse with an error
 * naming the script and the line. A stable sort by frame then orders the events.
 */
#include "game/headless/InputScript.h"

#include "platform/DecimalText.h"
#include "platform/KeyEvents.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

namespace tw {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// A '\r' counts as a blank, so a CR LF line, which getline leaves with its '\r', trims the same as
// an LF line.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first word of `text`, which then holds the rest, trimmed.
std::string_view NextWord(std::string_view& text) {
    size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(0, end);
    text = Trim(text.substr(end));
    return word;
}

// Text in quotes, for messages. Kept out of line: GCC 12 warns of overlapping copies (falsely)
// where a quote is prepended inline.
[[gnu::noinline]] std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text);
    quoted.push_back('\'');
    return quoted;
}

struct TVerbName {
    const char* Name;
    TScriptVerb Verb;
};

constexpr TVerbName kVerbs[] = {
    {"down", TScriptVerb::Down}, {"up", TScriptVerb::Up},     {"press", TScriptVerb::Press},
    {"type", TScriptVerb::Type}, {"shot", TScriptVerb::Shot}, {"dump", TScriptVerb::Dump},
    {"quit", TScriptVerb::Quit}, {"lag", TScriptVerb::Lag},
};

// One line's event, or the reason it is none.
std::optional<TScriptEvent> ParseLine(std::string_view text, std::string& why) {
    TScriptEvent event;
    const std::string_view frame = NextWord(text);
    // The whole word must be digits: for "12x" from_chars stops before the x and the end check
    // fails, while "0" and "-3" parse but fall below 1.
    const auto [end, error] = std::from_chars(frame.data(), frame.data() + frame.size(), event.Frame);
    if (error != std::errc() || end != frame.data() + frame.size() || event.Frame < 1) {
        why = Quoted(frame) + " is not a frame number (frames count from 1)";
        return std::nullopt;
    }
    const std::string verb = Lower(NextWord(text));
    const auto known = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                    [&](const TVerbName& v) { return verb == v.Name; });
    // An empty verb matches no name either; it is tested first so that the message says the verb
    // is missing rather than unknown.
    if (verb.empty()) {
        why = "a verb is missing after the frame number";
        return std::nullopt;
    }
    if (known == std::end(kVerbs)) {
        why = "unknown verb " + Quoted(verb) + " (down, up, press, type, lag, shot, dump or quit)";
        return std::nullopt;
    }
    event.Verb = known->Verb;
    switch (event.Verb) {
    case TScriptVerb::Down:
    case TScriptVerb::Up:
    case TScriptVerb::Press: {
        const std::string_view key = NextWord(text);
        const std::optional<uint16_t> code = ScriptKey(key);
        // ScriptKey gives nothing for an empty word too; the empty test only decides whether the
        // message quotes what was written.
        if (key.empty() || !code) {
            why = verb +
                  " needs a key: Left, Right, Up, Down, Enter, Escape, Z, X, Space or a virtual-key number"
                  " from 1 to 254" +
                  (key.empty() ? std::string() : ", not " + Quoted(key));
            return std::nullopt;
        }
        event.Key = *code;
        break;
    }
    case TScriptVerb::Type:
        // The rest of the line, already trimmed at both ends, keeps its inner blanks; emptying
        // text lets the leftover check below pass. A '#' can never be typed, because the comment
        // was cut off before.
        event.Text = std::string(text);
        text = {};
        if (event.Text.empty()) {
            why = "type needs the text to type";
            return std::nullopt;
        }
        break;
    case TScriptVerb::Shot: {
        event.Text = std::string(NextWord(text));
        // The name must have more than four characters and end in .png in any case: "A.PNG"
        // passes, ".png" alone does not. A name stops at its first blank, and the rest is then
        // reported as unexpected.
        if (event.Text.size() <= 4 || Lower(event.Text.substr(event.Text.size() - 4)) != ".png") {
            why = "shot needs the name of a .png file" +
                  (event.Text.empty() ? std::string() : ", not " + Quoted(event.Text));
            return std::nullopt;
        }
        break;
    }
    case TScriptVerb::Lag: {
        const std::string_view seconds = NextWord(text);
        // Written as !(Seconds > 0) so that a value comparing false with everything is refused
        // too; 0.02 passes, 0 and 1.5 do not.
        if (!ParseDecimal(seconds, event.Seconds) || !(event.Seconds > 0) || event.Seconds > 1) {
            why = "lag needs seconds above 0 and at most 1" +
                  (seconds.empty() ? std::string() : ", not " + Quoted(seconds));
            return std::nullopt;
        }
        break;
    }
    case TScriptVerb::Dump:
    case TScriptVerb::Quit:
        break;
    }
    // Words left over are a mistake, as in "5 quit now".
    if (!text.empty()) {
        why = "unexpected " + Quoted(text) + " after " + verb;
        return std::nullopt;
    }
    return event;
}

} // namespace

std::optional<uint16_t> ScriptKey(std::string_view name) {
    static constexpr struct {
        const char* Name;
        uint16_t Key;
    } kKeys[] = {
        {"left", vkLeft},     {"right", vkRight}, {"up", vkUp}, {"down", vkDown},   {"enter", vkReturn},
        {"escape", vkEscape}, {"z", 'Z'},         {"x", 'X'},   {"space", vkSpace},
    };
    // Names are matched in lower case; a number is parsed from the word as written, so "Z" and
    // "90" give the same code.
    const std::string lower = Lower(name);
    for (const auto& key : kKeys)
        if (lower == key.Name) return key.Key;
    uint16_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // "300" parses but lies above 254; "70000" overflows uint16_t, so from_chars reports an error.
    if (error == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 254)
        return number;
    return std::nullopt;
}

std::optional<std::vector<TScriptEvent>> ParseInputScript(std::istream& in, const std::string& name,
                                                          std::string& error) {
    std::vector<TScriptEvent> events;
    std::string line;
    // Every line is counted, event or not, so the numbers in messages are the file's own.
    for (int32_t number = 1; std::getline(in, line); ++number) {
        std::string_view text = line;
        if (const size_t comment = text.find('#'); comment != std::string_view::npos)
            text = text.substr(0, comment);
        text = Trim(text);
        if (text.empty()) continue;
        std::string why;
        std::optional<TScriptEvent> event = ParseLine(text, why);
        if (!event) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        event->Line = number;
        events.push_back(std::move(*event));
    }
    // Reaching the end sets eof and fail, the normal way out of the loop; only bad means the read
    // failed.
    if (in.bad()) {
        error = name + ": could not be read";
        return std::nullopt;
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const TScriptEvent& a, const TScriptEvent& b) { return a.Frame < b.Frame; });
    return events;
}

std::optional<std::vector<TScriptEvent>> LoadInputScript(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the script: " + std::strerror(errno);
        return std::nullopt;
    }
    return ParseInputScript(in, path, error);
}

} // namespace tw
