#include "game/shell/uInput.h"

#include "platform/KeyEvents.h"

namespace tw {

std::unique_ptr<TVantaInput> CreateGameInput(TOwnerLink* owner) {
    auto input = std::make_unique<TVantaInput>(owner);
    input->Keyboard().SetEnabled(true);
    input->Joystick().SetEnabled(true);
    input->Initialize();
    input->Keyboard().Assigns[isButton1] = VirtualKeyToKeyCode('Z');
    input->Keyboard().Assigns[isButton2] = VirtualKeyToKeyCode('X');
    return input;
}

TInputStates GameControls(const TVantaInput& input) {
    return TInputStates(input.Keyboard().States.Bits | input.Joystick().States.Bits);
}

void FindGamePad(TVantaInput& input) {
    input.Joystick().Initialize();
    input.Joystick().Acquire();
}

} // namespace tw
