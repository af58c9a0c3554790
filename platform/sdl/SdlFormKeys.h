#pragma once
// The form's key events from SDL events: a key going down gives the Windows virtual-key code of
// the key (KeyEvents.h); text input gives the typed characters, one byte each (Latin-1), and
// Enter, Escape, Backspace and Tab type their control characters as they go down. For a key
// that types, SDL sends the key-down before the text, so the form sees the key-down first.
//
// Wiring, with an event listener:
//   if (auto key = SdlKeyDown(event)) form.FormKeyDown(*key);
//   for (char c : SdlKeyPresses(event)) form.FormKeyPress(c);

#include "platform/KeyEvents.h"

#include <SDL2/SDL_events.h>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The virtual-key code of a key; 0 for keys without one. Letters follow the keyboard layout;
// every other key is taken by its position, and the numeric pad gives the cursor keys while
// Num Lock is off.
uint16_t SdlVirtualKey(const SDL_Keysym& key);

// A key-down event for SDL_KEYDOWN (repeats included, and marked), with the key's device key
// code; nothing for other events or keys without a virtual-key code.
std::optional<KeyDownEvent> SdlKeyDown(const SDL_Event& event);

// The characters an event types: the text of SDL_TEXTINPUT, the control characters of Enter,
// Escape, Backspace and Tab on SDL_KEYDOWN; empty otherwise.
std::string SdlKeyPresses(const SDL_Event& event);

// UTF-8 text as Latin-1 bytes. Characters beyond Latin-1 and malformed sequences are dropped.
std::string Utf8ToLatin1(std::string_view text);

} // namespace tw
