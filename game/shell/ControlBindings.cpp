/*
 * Gives each game action its display title and settings name, supplies the default keys and pad
 * buttons, and rebinds an action by swapping codes, so no code is ever held by two actions.
 */
#include "game/shell/ControlBindings.h"

#include "platform/KeyCodes.h"
#include "platform/PadButtons.h"

#include <algorithm>

namespace tw {

namespace {

constexpr std::string_view kTitles[GameActionCount] = {"Left", "Right", "Up", "Down", "Jump / transform",
                                                       "Fire", "Pause"};
constexpr std::string_view kNames[GameActionCount] = {"left", "right", "up", "down", "jump", "fire", "pause"};

// If another action holds the value, it first takes this action's old code. With the defaults,
// binding Fire to Z gives Jump the X. Binding an action to the code it already has changes
// nothing.
void Bind(std::array<int32_t, GameActionCount>& bound, TGameAction action, int32_t value) {
    const auto holder = std::find(bound.begin(), bound.end(), value);
    if (holder != bound.end()) *holder = bound[action];
    bound[action] = value;
}

} // namespace

std::string_view ActionTitle(TGameAction action) {
    return kTitles[action];
}

std::string_view ActionName(TGameAction action) {
    return kNames[action];
}

TControlBindings TControlBindings::Defaults() {
    return {{kcLeft, kcRight, kcUp, kcDown, kcZ, kcX, kcEscape},
            {pbDpadLeft, pbDpadRight, pbDpadUp, pbDpadDown, pbA, pbB, pbStart}};
}

void TControlBindings::BindKey(TGameAction action, int32_t key) {
    Bind(Keys, action, key);
}

void TControlBindings::BindPadButton(TGameAction action, int32_t button) {
    Bind(PadButtons, action, button);
}

} // namespace tw
