// Game pads: what each button and stick means in the menus and in the game, and a virtual pad
// (SDL's own, with the standard layout) plugged in, read and pulled out again.

#include "engine/input/VantaInput.h"
#include "platform/KeyEvents.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPadEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

TEST(SdlPadMapping, ButtonsTypeTheMenuKeysButNoneInAGame) {
    struct Case {
        SDL_GameControllerButton Button;
        uint16_t InMenus;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, vkUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vkDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vkLeft}, // the volume lines of the options
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vkRight},
        {SDL_CONTROLLER_BUTTON_A, vkReturn},
        {SDL_CONTROLLER_BUTTON_B, vkEscape},
        {SDL_CONTROLLER_BUTTON_X, 0},
        {SDL_CONTROLLER_BUTTON_Y, 0},
        {SDL_CONTROLLER_BUTTON_START, vkEscape},
        {SDL_CONTROLLER_BUTTON_BACK, 0},
        {SDL_CONTROLLER_BUTTON_GUIDE, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadFormKey(c.Button, TPadUse::Menus), c.InMenus) << "button " << c.Button;
        // In a game every button is the game's, Start included: the player binds the pause.
        EXPECT_EQ(PadFormKey(c.Button, TPadUse::Game), 0) << "button " << c.Button;
    }
}

TEST(SdlPadMapping, TheRecordHoldsTheLeftStickAndEveryButtonInItsSlot) {
    TPadReading pad;
    pad.LeftX = -32768; // one beyond the record's limit
    pad.LeftY = 9000;
    pad.Buttons[pbA] = pad.Buttons[pbDpadRight] = pad.Buttons[pbTouchpad] = true;
    const JoystickDeviceState state = PadRecord(pad);
    EXPECT_EQ(state.Axes[0], -JoystickAxisLimit);
    EXPECT_EQ(state.Axes[1], 9000);
    for (int button = 0; button < JoystickButtonSlots; ++button) {
        const bool down = button == pbA || button == pbDpadRight || button == pbTouchpad;
        EXPECT_EQ(state.Buttons[button], down ? InputDownBit : 0) << "slot " << button;
    }
}

class Form : public TInputForm {
public:
    std::unique_ptr<InputSystem> CreateInputSystem() override { return CreateSdlInputSystem(); }
};

// A pad with SDL's standard layout: every button and axis, buttons numbered as SDL names them.
int PlugInVirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    return SDL_JoystickAttachVirtualEx(&desc);
}

SDL_Joystick* Opened(int deviceIndex) {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(deviceIndex));
}

std::vector<TPadEvent> Pump(TSdlPadEvents& pads, TPadUse use) {
    std::vector<TPadEvent> results;
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const TPadEvent result = pads.Handle(event, use);
        if (result.Key || result.Replugged || result.Button >= 0) results.push_back(result);
    }
    return results;
}

class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no SDL game controllers: " << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER); }
};

TEST_F(SdlPadTest, APluggedInPadTypesMenuKeysAndIsTheGamesControls) {
    TSdlPadEvents pads;
    const int index = PlugInVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    std::vector<TPadEvent> events = Pump(pads, TPadUse::Menus);
    ASSERT_EQ(pads.Pads(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].Replugged);

    SDL_Joystick* joystick = Opened(index);
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    events = Pump(pads, TPadUse::Menus);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Key, vkReturn);
    EXPECT_EQ(events[0].Button, pbA);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    events = Pump(pads, TPadUse::Game); // B fires in a game: no form key, the button alone
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Key, 0);
    EXPECT_EQ(events[0].Button, pbB);

    // The input component reads it through the game-controller layout, not its raw numbers: the
    // left stick steers, and each button is the button state of its place on the pad.
    Form form;
    TVantaInput input(&form);
    input.Joystick().SetEnabled(true);
    input.Initialize();
    ASSERT_TRUE(input.Joystick().Initialized);
    EXPECT_EQ(input.Joystick().ButtonCount, PadButtonCount);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    input.Update();
    const auto button = [](TPadButton b) { return 1u << (int{isButton1} + b); };
    EXPECT_EQ(input.Joystick().States, TInputStates(button(pbDpadLeft) | button(pbB)));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    input.Update();
    EXPECT_EQ(input.Joystick().States, TInputStates(1u << isDown | button(pbA)));

    // Pulled out: the game's pad reads nothing, the program hears of it and lets go of it.
    Pump(pads, TPadUse::Game); // the buttons pressed above
    SDL_JoystickDetachVirtual(index);
    events = Pump(pads, TPadUse::Game);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].Replugged);
    EXPECT_EQ(pads.Pads(), 0);
    input.Update();
    EXPECT_TRUE(input.Joystick().States.Empty());
}

TEST_F(SdlPadTest, PadsPluggedInBeforeTheStartAreOpenedOnce) {
    const int index = PlugInVirtualPad();
    ASSERT_GE(index, 0) << SDL_GetError();
    TSdlPadEvents pads;
    Pump(pads, TPadUse::Menus); // SDL reports the pad as added too
    EXPECT_EQ(pads.Pads(), 1);
    SDL_JoystickSetVirtualButton(Opened(index), SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    const std::vector<TPadEvent> events = Pump(pads, TPadUse::Game);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Button, pbStart);
    SDL_JoystickDetachVirtual(index);
}

} // namespace
} // namespace tw
