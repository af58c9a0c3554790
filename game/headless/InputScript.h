#pragma once
// Input scripts: what happens in a headless run, frame by frame. One event per line,
//   FRAME VERB ARGS
// FRAME counts the run's frames from 1. The verbs:
//   down KEY / up KEY   the key goes down or up
//   press KEY           down at that frame, up at the next
//   type TEXT           one typed character per character of TEXT (the rest of the line)
//   lag SECONDS         every frame from this one on lasts SECONDS (above 0, at most 1)
//   shot FILE.png       writes the frame as drawn at the end of that frame's turn
//   dump                prints the state line at the end of that frame's turn
//   quit                ends the run after that frame
// KEY is Left, Right, Up, Down, Enter, Escape, Z, X, Space (in any case) or a virtual-key
// number from 1 to 254. "#" starts a comment; blank lines are ignored. Keys and typing act
// before the frame's turn, in the order of the lines.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class TScriptVerb { Down, Up, Press, Type, Shot, Dump, Quit, Lag };

struct TScriptEvent {
    int64_t Frame = 0;
    TScriptVerb Verb = TScriptVerb::Dump;
    uint16_t Key = 0;   // down, up and press: the virtual-key code
    std::string Text;   // type: the characters; shot: the file
    double Seconds = 0; // lag: the frames' new lag
    int32_t Line = 0;   // where the event stands in the script
};

// The virtual-key code of a key name or number; nothing for anything else.
std::optional<uint16_t> ScriptKey(std::string_view name);

// The events of a script in the order they happen (by frame, then by line). On a mistake: no
// events, and `error` names the script (by `name`) and the line.
std::optional<std::vector<TScriptEvent>> ParseInputScript(std::istream& in, const std::string& name,
                                                          std::string& error);
std::optional<std::vector<TScriptEvent>> LoadInputScript(const std::string& path, std::string& error);

} // namespace tw
