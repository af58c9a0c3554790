/*
 * Makes the game's input object and turns the bound actions into input states. Keys are mapped
 * once, by writing the bindings into the keyboard's assign table. Pad buttons are mapped at each
 * read, through PadControls, and GameControls ORs both bit sets together.
 */
#include "game/shell/uInput.h"

#include "game/shell/GameWorld.h"

namespace tw {

std::unique_ptr<TVantaInput> CreateGameInput(TOwnerLink* owner, const TControlBindings& bindings) {
    auto input = std::make_unique<TVantaInput>(owner);
    input->Keyboard().SetEnabled(true);
    input->Joystick().SetEnabled(true);
    // Initialised after both devices are enabled, and before the key table is filled.
    input->Initialize();
    AssignKeys(*input, bindings);
    return input;
}

void AssignKeys(TVantaInput& input, const TControlBindings& bindings) {
    for (int action = 0; action < GameActionCount; ++action)
        input.Keyboard().Assigns[ActionStates[action]] = bindings.Keys[action];
}

TInputStates PadControls(TInputStates pad, const TControlBindings& bindings) {
    constexpr uint32_t directions = 1u << isUp | 1u << isDown | 1u << isLeft | 1u << isRight;
    // Only the four direction bits of the pad pass through; a raw button bit counts only through
    // the action it is bound to, as state isButton1 plus that button's index.
    TInputStates controls(pad.Bits & directions);
    for (int action = 0; action < GameActionCount; ++action)
        if (pad.Contains(isButton1 + bindings.PadButtons[action])) controls.Include(ActionStates[action]);
    return controls;
}

TInputStates GameControls(const TVantaInput& input) {
    // Built once and reused for as long as the world has no bindings of its own.
    static const TControlBindings defaults = TControlBindings::Defaults();
    const TControlBindings& bindings = Game().Controls ? *Game().Controls : defaults;
    return TInputStates(input.Keyboard().States.Bits | PadControls(input.Joystick().States, bindings).Bits);
}

void FindGamePad(TVantaInput& input) {
    input.Joystick().Initialize();
    input.Joystick().Acquire();
}

} // namespace tw
