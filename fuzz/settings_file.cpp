// Reads any bytes as the player's settings file. Reading never fails: every problem names a
// line of the file and says what is wrong; what is used lies within the settings' ranges, every
// action keeps a named key and pad button of its own, and the file the game would write for it
// reads back the same without a problem.

#include "engine/input/KeyNames.h"
#include "fuzz/FuzzChecks.h"
#include "game/shell/GameSettings.h"

#include <algorithm>
#include <string_view>

namespace {

using tw::fuzz::Check;

void CheckBindings(const std::array<int32_t, tw::GameActionCount>& bound, bool pad) {
    for (int a = 0; a < tw::GameActionCount; ++a) {
        Check(!(pad ? tw::PadButtonName(bound[a]) : tw::KeyName(bound[a])).empty());
        for (int b = a + 1; b < tw::GameActionCount; ++b)
            Check(bound[a] != bound[b]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tw::TSettingsRead read = tw::ParseSettings(text);
    const auto lines = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n') + 1);
    for (const tw::TSettingsProblem& problem : read.Problems)
        Check(problem.Line >= 1 && problem.Line <= lines && !problem.What.empty() &&
              problem.What.find('\n') == std::string::npos);

    const tw::TGameSettings& settings = read.Settings;
    Check(settings.SoundVolume >= 0 && settings.SoundVolume <= 100);
    Check(settings.MusicVolume >= 0 && settings.MusicVolume <= 100);
    Check(settings.Window.Width >= tw::TWindowSettings::MinWidth &&
          settings.Window.Width <= tw::TWindowSettings::MaxSide);
    Check(settings.Window.Height >= tw::TWindowSettings::MinHeight &&
          settings.Window.Height <= tw::TWindowSettings::MaxSide);
    CheckBindings(settings.Controls.Keys, false);
    CheckBindings(settings.Controls.PadButtons, true);

    const tw::TSettingsRead again = tw::ParseSettings(tw::WriteSettings(settings));
    Check(again.Problems.empty() && again.Settings == settings);
    return 0;
}
