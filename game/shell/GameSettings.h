#pragma once
// The settings a player keeps from one run to the next, and their file's text: a small INI file
// a person can read and edit,
//
//   [sound]      volume = 0 .. 100, music = 0 .. 100
//   [keyboard]   left, right, up, down, jump, fire, pause = a key name (KeyNames.h)
//   [pad]        the same actions = a pad button name
//   [window]     fullscreen = yes | no, width, height = the window's size when it is one
//
// Reading never fails: every entry that can be used is, every other keeps its default and is
// listed as a problem with its line. Entries that are missing keep their defaults quietly.

#include "game/shell/ControlBindings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TWindowSettings {
    bool FullScreen = true;
    int32_t Width = 640; // the window's size when it is not full screen
    int32_t Height = 480;

    static constexpr int32_t MinWidth = 320;
    static constexpr int32_t MinHeight = 240;
    static constexpr int32_t MaxSide = 16384;

    bool operator==(const TWindowSettings&) const = default;
};

struct TGameSettings {
    int32_t SoundVolume = 100; // 0 to 100
    int32_t MusicVolume = 100;
    TControlBindings Controls = TControlBindings::Defaults();
    TWindowSettings Window;

    bool operator==(const TGameSettings&) const = default;
};

// An entry that could not be used: its line (1 for the first) and what is wrong with it.
struct TSettingsProblem {
    int32_t Line = 0;
    std::string What;
};

struct TSettingsRead {
    TGameSettings Settings;
    std::vector<TSettingsProblem> Problems; // in the order of the lines
};

TSettingsRead ParseSettings(std::string_view text);

// The file's text for these settings, with a header that says what the file is.
std::string WriteSettings(const TGameSettings& settings);

} // namespace tw
