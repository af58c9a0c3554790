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

TEST(SdlPadMapping, ButtonsTypeTheMenuKeysButOnlyStartPausesAGame) {
    struct Case {
        SDL_GameControllerButton Button;
        uint16_t InMenus;
        uint16_t InGame;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, vkUp, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, vkDown, 0},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, vkLeft, 0}, // the volume lines of the options
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, vkRight, 0},
        {SDL_CONTROLLER_BUTTON_A, vkReturn, 0}, // jumps in the game
        {SDL_CONTROLLER_BUTTON_B, vkEscape, 0}, // fires in the game
        {SDL_CONTROLLER_BUTTON_X, 0, 0},
        {SDL_CONTROLLER_BUTTON_Y, 0, 0},
        {SDL_CONTROLLER_BUTTON_START, vkEscape, vkEscape},
        {SDL_CONTROLLER_BUTTON_BACK, 0, 0},
        {SDL_CONTROLLER_BUTTON_GUIDE, 0, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadFormKey(c.Button, TPadUse::Menus), c.InMenus) << "button " << c.Button;
        EXPECT_EQ(PadFormKey(c.Button, TPadUse::Game), c.InGame) << "button " << c.Button;
    }
}

TEST(SdlPadMapping, DpadAndLeftStickSteerAFiresWithBOrX) {
    constexpr int32_t Full = JoystickAxisLimit;
    struct Case {
        const char* What;
        TPadReading Pad;
        int32_t X, Y;
        bool Jump, Fire;
    };
    const auto pad = [](auto&& set) {
        TPadReading reading;
        set(reading);
        return reading;
    };
    const Case cases[] = {
        {"at rest", {}, 0, 0, false, false},
        {"d-pad up", pad([](TPadReading& p) { p.DpadUp = true; }), 0, -Full, false, false},
        {"d-pad down right", pad([](TPadReading& p) { p.DpadDown = p.DpadRight = true; }), Full, Full, false,
         false},
        {"d-pad left", pad([](TPadReading& p) { p.DpadLeft = true; }), -Full, 0, false, false},
        {"stick as it stands", pad([](TPadReading& p) { p.LeftX = 1200, p.LeftY = -9000; }), 1200, -9000,
         false, false},
        {"stick fully left reads the axis limit", pad([](TPadReading& p) { p.LeftX = -32768; }), -Full, 0,
         false, false},
        {"d-pad wins over the stick", pad([](TPadReading& p) { p.LeftX = -20000, p.DpadRight = true; }), Full,
         0, false, false},
        {"A jumps", pad([](TPadReading& p) { p.A = true; }), 0, 0, true, false},
        {"B fires", pad([](TPadReading& p) { p.B = true; }), 0, 0, false, true},
        {"X fires", pad([](TPadReading& p) { p.X = true; }), 0, 0, false, true},
    };
    for (const Case& c : cases) {
        const JoystickDeviceState state = PadGameControls(c.Pad);
        EXPECT_EQ(state.Axes[0], c.X) << c.What;
        EXPECT_EQ(state.Axes[1], c.Y) << c.What;
        EXPECT_EQ(state.Buttons[0] != 0, c.Jump) << c.What;
        EXPECT_EQ(state.Buttons[1] != 0, c.Fire) << c.What;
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
        if (result.Key || result.Replugged) results.push_back(result);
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
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    EXPECT_TRUE(Pump(pads, TPadUse::Game).empty()); // B fires in a game; the form hears nothing

    // The input component reads it through the game-controller layout, not its raw numbers.
    Form form;
    TVantaInput input(&form);
    input.Joystick().SetEnabled(true);
    input.Initialize();
    ASSERT_TRUE(input.Joystick().Initialized);
    EXPECT_EQ(input.Joystick().ButtonCount, 2);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    input.Update();
    EXPECT_EQ(input.Joystick().States, TInputStates(1u << isLeft | 1u << isButton2));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_RELEASED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    input.Update();
    EXPECT_EQ(input.Joystick().States, TInputStates(1u << isDown | 1u << isButton1));

    // Pulled out: the game's pad reads nothing, the program hears of it and lets go of it.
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
    EXPECT_EQ(events[0].Key, vkEscape);
    SDL_JoystickDetachVirtual(index);
}

} // namespace
} // namespace tw
