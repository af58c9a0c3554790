#pragma once
// The names a player reads and writes for keys and pad buttons: on the controls page and in the
// settings file. Keys are named after what is printed on a US keyboard at that place ("Z",
// "Left Ctrl", "Numpad 4"); the names hold only letters, digits, spaces and "-", so they stand
// in a settings file as they are. Looking a name up ignores case and extra spaces.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// The name of a device key code (KeyCodes.h); empty for codes without a key.
std::string_view KeyName(int32_t code);
// The device key code of a key name; 0 for names of no key.
int32_t KeyByName(std::string_view name);

// The name of a pad button (PadButtons.h); empty for numbers outside the pad.
std::string_view PadButtonName(int32_t button);
// The pad button of a name; -1 for names of no button.
int32_t PadButtonByName(std::string_view name);

} // namespace tw
