// Parses any bytes as a headless input script. A refused script must say which line is wrong;
// an accepted one must hold only events a run can carry out, in the order they happen, and
// read back the same when written out again.

#include "fuzz/FuzzChecks.h"
#include "game/headless/InputScript.h"

#include <charconv>
#include <sstream>
#include <string>

namespace {

using tw::TScriptEvent;
using tw::TScriptVerb;
using tw::fuzz::Check;

// Gives the word Written puts in a script for each verb; a value the switch does not name falls
// through to a trap.
const char* VerbName(TScriptVerb verb) {
    switch (verb) {
    case TScriptVerb::Down:
        return "down";
    case TScriptVerb::Up:
        return "up";
    case TScriptVerb::Press:
        return "press";
    case TScriptVerb::Type:
        return "type";
    case TScriptVerb::Shot:
        return "shot";
    case TScriptVerb::Dump:
        return "dump";
    case TScriptVerb::Quit:
        return "quit";
    case TScriptVerb::Lag:
        return "lag";
    }
    __builtin_trap();
}

// True only when something comes before a ".png" ending in any letter case, so "a.PNG" passes and
// ".png" alone does not; OR-ing 0x20 lowercases the letters before comparing.
bool EndsWithPng(const std::string& name) {
    if (name.size() <= 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    for (char& c : suffix)
        c = static_cast<char>(c | 0x20);
    return suffix == ".png";
}

// Traps on an event a run could not carry out: frames and lines count from 1, and each verb must
// hold its own argument and none of the others.
void CheckEvent(const TScriptEvent& event) {
    Check(event.Frame >= 1 && event.Line >= 1);
    switch (event.Verb) {
    case TScriptVerb::Down:
    case TScriptVerb::Up:
    case TScriptVerb::Press:
        Check(event.Key >= 1 && event.Key <= 254 && event.Text.empty());
        break;
    case TScriptVerb::Type:
        // Written puts the text on the same line after the verb, so it must not hold a newline or
        // '#'.
        Check(!event.Text.empty() && event.Text.find_first_of("#\n") == std::string::npos);
        break;
    case TScriptVerb::Shot:
        // The file name must be a single word, with no whitespace or '#'.
        Check(EndsWithPng(event.Text) && event.Text.find_first_of(" \t\r\n#") == std::string::npos);
        break;
    case TScriptVerb::Lag:
        Check(event.Seconds > 0 && event.Seconds <= 1 && event.Key == 0 && event.Text.empty());
        break;
    case TScriptVerb::Dump:
    case TScriptVerb::Quit:
        Check(event.Key == 0 && event.Text.empty());
        break;
    }
}

// The script that gives these events, one line each, keys as numbers.
std::string Written(const std::vector<TScriptEvent>& events) {
    std::string script;
    for (const TScriptEvent& event : events) {
        // Each event becomes "FRAME VERB [KEY] [TEXT] [SECONDS]", e.g. a press of key 65 at frame
        // 12 gives "12 press 65".
        script += std::to_string(event.Frame) + " " + VerbName(event.Verb);
        if (event.Key) script += " " + std::to_string(event.Key);
        if (!event.Text.empty()) script += " " + event.Text;
        if (event.Verb == TScriptVerb::Lag) {
            char seconds[32];
            // Without a format, to_chars writes the shortest text that reads back as the same
            // double, so Seconds can be compared exactly after rereading.
            const auto written = std::to_chars(seconds, seconds + sizeof seconds, event.Seconds);
            script += " " + std::string(seconds, written.ptr);
        }
        script += "\n";
    }
    return script;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const auto events = tw::ParseInputScript(in, "fuzz.txt", error);
    if (!events) {
        // "fuzz.txt:LINE: why"
        Check(error.rfind("fuzz.txt:", 0) == 0 && error.size() > 9 && error[9] >= '1' && error[9] <= '9');
        return 0;
    }
    for (size_t i = 0; i < events->size(); ++i) {
        CheckEvent((*events)[i]);
        if (i > 0) {
            const TScriptEvent& before = (*events)[i - 1];
            const TScriptEvent& now = (*events)[i];
            // Events must come ordered by frame, and within one frame by script line.
            Check(before.Frame < now.Frame || (before.Frame == now.Frame && before.Line < now.Line));
        }
    }

    std::istringstream again(Written(*events));
    std::string againError;
    const auto reread = tw::ParseInputScript(again, "again.txt", againError);
    Check(reread && reread->size() == events->size());
    for (size_t i = 0; i < events->size(); ++i) {
        const TScriptEvent& a = (*events)[i];
        const TScriptEvent& b = (*reread)[i];
        // Line is not compared, since the written script has one event per line and its line
        // numbers can differ from the input's.
        Check(a.Frame == b.Frame && a.Verb == b.Verb && a.Key == b.Key && a.Text == b.Text &&
              a.Seconds == b.Seconds);
    }
    return 0;
}
