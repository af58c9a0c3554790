/*
 * Reads and writes the player's settings file as INI text. ParseSettings hands the text to the
 * inih stream parser through TSettingsParse, which feeds it one line at a time and gets each entry
 * back in Take, where it is checked against the known sections, names and ranges. Every entry that
 * cannot be used becomes a problem tagged with the line being read. WriteSettings writes the four
 * sections Take accepts, volume, keyboard, pad and window, with every setting spelled out.
 */
#include "game/shell/GameSettings.h"

#include "engine/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ini.h>
#include <map>

namespace tw {

namespace {

// Only ASCII letters are folded, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Text from the file as a message shows it: unprintable bytes as "?", and never longer than a
// line.
std::string Printable(std::string_view text) {
    // A value of 50 characters shows as its first 40 followed by "...".
    constexpr size_t longest = 40;
    std::string shown;
    for (const char c : text.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte >= 0x20 && byte < 0x7F ? c : '?';
    }
    if (text.size() > longest) shown += "...";
    return shown;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += Printable(text);
    quoted += '"';
    return quoted;
}

// Accepts only text that from_chars consumes whole and that lies in [low, high]; on failure value
// is left as it was, so the setting keeps what it had. For example "150" against 0 to 100 and
// "50%" both fail.
bool ParseWhole(std::string_view text, int32_t low, int32_t high, int32_t& value) {
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// Case does not matter: "YES" and "Off" are read, "y" is not.
bool ParseYesNo(std::string_view text, bool& value) {
    const std::string word = Lower(text);
    if (word == "yes" || word == "true" || word == "on" || word == "1") {
        value = true;
        return true;
    }
    if (word == "no" || word == "false" || word == "off" || word == "0") {
        value = false;
        return true;
    }
    return false;
}

// The action a settings file names ("fire"); -1 for none.
int ActionByName(std::string_view name) {
    for (int action = 0; action < GameActionCount; ++action)
        if (ActionName(static_cast<TGameAction>(action)) == name) return action;
    return -1;
}

// Reads the text line by line for the parser, so that the line number of every entry is known
// while it is handled. Each line is handed over with its leading blanks taken off (an indented
// entry is an entry, never the continuation of the one above), NUL bytes made visible, and cut
// to the parser's buffer with the rest of a long line dropped.
class TSettingsParse {
public:
    explicit TSettingsParse(std::string_view text) : text_(text) {}

    TSettingsRead Run() {
        const int firstBadLine =
            ini_parse_stream(&TSettingsParse::ReadLine, this, &TSettingsParse::Entry, this);
        // inih gives a positive number only for the first line it could not parse; since Entry
        // never stops the parse, that is a line that is neither entry nor section.
        if (firstBadLine > 0)
            Problem(firstBadLine, "this line is neither a setting (name = value) nor a [section]");
        // The unparsable line is listed last, after problems from later lines; sorting puts it in
        // line order, and being stable keeps the problems of one line in the order found.
        std::stable_sort(
            read_.Problems.begin(), read_.Problems.end(),
            [](const TSettingsProblem& a, const TSettingsProblem& b) { return a.Line < b.Line; });
        return std::move(read_);
    }

private:
    static char* ReadLine(char* buffer, int size, void* self) {
        return static_cast<TSettingsParse*>(self)->NextLine(buffer, size);
    }

    // Section and name are lower-cased so "[Volume]" and "Sound" match; the value is passed as
    // written.
    static int Entry(void* self, const char* section, const char* name, const char* value) {
        static_cast<TSettingsParse*>(self)->Take(Lower(section), Lower(name), value);
        return 1; // a problem is listed, never a reason to stop
    }

    char* NextLine(char* buffer, int size) {
        // Returning nullptr ends the parse: at the end of the text, or when the buffer cannot hold
        // one character and its NUL.
        if (at_ >= text_.size() || size < 2) return nullptr;
        ++line_;
        size_t end = text_.find('\n', at_);
        // The newline stays part of the line so the parser sees a complete line; the last line may
        // have none.
        end = end == std::string_view::npos ? text_.size() : end + 1;
        std::string_view line = text_.substr(at_, end - at_);
        at_ = end;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // With size 10, room is 8: a line of 9 characters with its newline fits whole beside the
        // NUL, while a 12-character line keeps 8 characters, then a newline and a NUL, filling all
        // 10 bytes.
        const size_t room = static_cast<size_t>(size) - 2; // the cut line still ends in "\n"
        const bool cut = line.size() > room + 1;
        if (cut) line = line.substr(0, room);
        size_t length = 0;
        for (const char c : line)
            buffer[length++] = c == '\0' ? '?' : c;
        if (cut) buffer[length++] = '\n';
        buffer[length] = '\0';
        return buffer;
    }

    void Problem(int32_t line, std::string what) { read_.Problems.push_back({line, std::move(what)}); }

    void Take(const std::string& section, const std::string& name, std::string_view value) {
        // Duplicates are keyed by section and name together, so the same name under two sections
        // is not a repeat.
        const std::string entry = section + "\n" + name;
        if (const auto first = given_.find(entry); first != given_.end()) {
            Problem(line_, Quoted(name) + " is given again; only the first, on line " +
                               std::to_string(first->second) + ", is read");
            return;
        }
        given_[entry] = line_;
        TGameSettings& settings = read_.Settings;
        if (section == "volume" && (name == "sound" || name == "music")) {
            int32_t& volume = name == "sound" ? settings.SoundVolume : settings.MusicVolume;
            if (!ParseWhole(value, 0, 100, volume))
                Problem(line_,
                        "the " + name + " volume must be a whole number from 0 to 100, not " + Quoted(value));
        } else if (section == "keyboard" || section == "pad") {
            // Both sections take "action = name"; the pad flag picks the name lookup and the
            // record of bound lines.
            TakeBinding(section == "pad", name, value);
        } else if (section == "window" && name == "fullscreen") {
            if (!ParseYesNo(value, settings.Window.FullScreen))
                Problem(line_, "fullscreen must be yes or no, not " + Quoted(value));
        } else if (section == "window" && (name == "width" || name == "height")) {
            const bool width = name == "width";
            const int32_t low = width ? TWindowSettings::MinWidth : TWindowSettings::MinHeight;
            if (!ParseWhole(value, low, TWindowSettings::MaxSide,
                            width ? settings.Window.Width : settings.Window.Height))
                Problem(line_, "the " + name + " must be " + std::to_string(low) + " to " +
                                   std::to_string(TWindowSettings::MaxSide) + " pixels, not " +
                                   Quoted(value));
        } else if (section == "volume" || section == "window") {
            // Known sections with unknown names end here; any other section, or a name before the
            // first section header (an empty section), falls to the last branch.
            Problem(line_, Quoted(name) + " is not a setting of [" + section + "]");
        } else {
            Problem(line_, section.empty() ? Quoted(name) + " stands before any [section]"
                                           : "the section " + Quoted(section) + " is not one of this file's");
        }
    }

    void TakeBinding(bool pad, const std::string& name, std::string_view value) {
        const int action = ActionByName(name);
        if (action < 0) {
            Problem(line_, Quoted(name) + " is not an action (left, right, up, down, jump, fire, pause)");
            return;
        }
        // An unknown name shows differently in each table: KeyByName gives 0, PadButtonByName a
        // negative number.
        const int32_t bound = pad ? PadButtonByName(value) : KeyByName(value);
        if (pad ? bound < 0 : bound == 0) {
            Problem(line_,
                    Quoted(value) + (pad ? " is not a pad button" : " is not a key") + " the game knows");
            return;
        }
        std::array<int32_t, GameActionCount>& lines = pad ? padLines_ : keyLines_;
        TControlBindings& controls = read_.Settings.Controls;
        const auto& current = pad ? controls.PadButtons : controls.Keys;
        // Only actions this file has already bound count as a conflict; an action still on its
        // default does not, even when that default uses the same key.
        for (int other = 0; other < GameActionCount; ++other) {
            if (other == action || lines[other] == 0 || current[other] != bound) continue;
            Problem(line_, Quoted(value) + " is already bound to " +
                               std::string(ActionName(static_cast<TGameAction>(other))) + " on line " +
                               std::to_string(lines[other]));
            return;
        }
        if (pad)
            controls.BindPadButton(static_cast<TGameAction>(action), bound);
        else
            controls.BindKey(static_cast<TGameAction>(action), bound);
        // Marks the action as bound by the file, so later entries are checked against it.
        lines[action] = line_;
    }

    std::string_view text_;
    size_t at_ = 0;
    int32_t line_ = 0;
    TSettingsRead read_;
    std::map<std::string, int32_t> given_;            // section and name -> the line that gave it
    std::array<int32_t, GameActionCount> keyLines_{}; // the line that bound each action; 0: none
    std::array<int32_t, GameActionCount> padLines_{};
};

} // namespace

TSettingsRead ParseSettings(std::string_view text) {
    return TSettingsParse(text).Run();
}

std::string WriteSettings(const TGameSettings& settings) {
    std::string text =
        "# Tarnwing's settings, kept from one run to the next. The game writes this file when a\n"
        "# setting changes; it may be edited while the game is not running. Delete it to go back\n"
        "# to the defaults. Keys and pad buttons are named as the controls page shows them.\n";
    // Each entry is written as "name = value" on its own line, the form Take reads back.
    const auto line = [&text](std::string_view name, std::string_view value) {
        text.append(name).append(" = ").append(value).append("\n");
    };
    text += "\n[volume]\n# 0 to 100\n";
    line("sound", std::to_string(settings.SoundVolume));
    line("music", std::to_string(settings.MusicVolume));
    text += "\n[keyboard]\n";
    // Actions are written in enumeration order under the names ActionByName looks up.
    for (int action = 0; action < GameActionCount; ++action)
        line(ActionName(static_cast<TGameAction>(action)), KeyName(settings.Controls.Keys[action]));
    text += "\n[pad]\n";
    for (int action = 0; action < GameActionCount; ++action)
        line(ActionName(static_cast<TGameAction>(action)),
             PadButtonName(settings.Controls.PadButtons[action]));
    text += "\n[window]\n# yes or no; width and height are the window's size in pixels when it is not full "
            "screen\n";
    line("fullscreen", settings.Window.FullScreen ? "yes" : "no");
    line("width", std::to_string(settings.Window.Width));
    line("height", std::to_string(settings.Window.Height));
    return text;
}

} // namespace tw
