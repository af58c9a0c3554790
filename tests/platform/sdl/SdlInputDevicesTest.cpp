// The SDL devices without real hardware: SDL's dummy video driver, pushed events and SDL's
// virtual joysticks.

#include "engine/input/VantaInput.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlJoystick.h"
#include "platform/sdl/SdlKeyboard.h"
#include "platform/sdl/SdlMouse.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

// Keeps one SDL subsystem up for a test.
class SdlSubsystem {
public:
    // up_ records whether SDL_InitSubSystem returned 0 (success). The destructor quits only a
    // subsystem this object brought up, so each successful init gets exactly one quit.
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), up_(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystem() {
        if (up_) SDL_QuitSubSystem(flags_);
    }
    bool Up() const { return up_; }

private:
    Uint32 flags_;
    bool up_;
};

// Only the relative movement is set; the absolute position fields stay zero.
void PushMotion(int xrel, int yrel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = xrel;
    event.motion.yrel = yrel;
    SDL_PushEvent(&event);
}

void PushWheel(int y, bool flipped) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = y;
    // A flipped wheel event carries the same y with the direction flag set; the test mixes one of
    // each.
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

TEST(SdlMouse, GathersMovementAndWheelBetweenReads) {
    SdlSubsystem events(SDL_INIT_EVENTS);
    ASSERT_TRUE(events.Up()) << SDL_GetError();
    // The second field is true here, as for the keyboard the next test calls foreground.
    SdlMouse mouse(CooperativeLevel{false, true});
    // Motion queued before Acquire is not counted: X comes to 10 from the two later moves, not 60.
    PushMotion(50, 50); // before the acquisition: not the game's
    ASSERT_TRUE(mouse.Acquire());
    PushMotion(5, -3);
    PushMotion(5, -3);
    PushWheel(2, false);
    PushWheel(1, true);

    MouseDeviceState state;
    // Read gives what gathered since the last read: 5+5 = 10 across and -3-3 = -6 down, plus the
    // wheel in Z. The second read, with nothing new, gives zeros.
    ASSERT_EQ(mouse.Read(state), DeviceRead::Ok);
    EXPECT_EQ(state.X, 10);
    EXPECT_EQ(state.Y, -6);
    EXPECT_EQ(state.Z, 120);
    ASSERT_EQ(mouse.Read(state), DeviceRead::Ok);
    EXPECT_EQ(state.X, 0);
    EXPECT_EQ(state.Z, 0);

    mouse.Unacquire();
    // Once released, the mouse fails to read rather than returning zeros.
    EXPECT_EQ(mouse.Read(state), DeviceRead::Failed);
    // Events still in SDL's queue would otherwise reach later tests in the same process.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST(SdlKeyboard, AForegroundKeyboardIsLostWhileTheWindowIsNotInFront) {
    // SDL reads the video driver hint when video starts, so the hint must come before
    // SDL_INIT_VIDEO.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video.Up()) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // No window holds the keyboard focus, so the window is never in front for the foreground
    // keyboard.
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr); // the dummy driver never gives the focus

    KeyStateTable keys;
    SdlKeyboard foreground(CooperativeLevel{false, true});
    // Without focus, a foreground keyboard cannot be acquired, and Read reports InputLost rather
    // than Failed.
    EXPECT_FALSE(foreground.Acquire());
    EXPECT_EQ(foreground.Read(keys), DeviceRead::InputLost); // to be acquired again

    SdlKeyboard background(CooperativeLevel{false, false});
    // The 0xFF fill shows that Read overwrites the table: all 256 entries come back 0, as no key
    // is down.
    keys.fill(0xFF);
    ASSERT_TRUE(background.Acquire());
    ASSERT_EQ(background.Read(keys), DeviceRead::Ok);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), 0), 256);
    SDL_DestroyWindow(window);
}

TEST(SdlInput, FocusIsTheWindowsActivation) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    // Only focus gained and focus lost become a message: wmActivate, with Active true for gained.
    // A moved window or a key event gives an empty optional.
    auto message = SdlWindowMessage(event);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Kind, wmActivate);
    EXPECT_TRUE(message->Active);
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(SdlWindowMessage(event)->Active);
    event.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(SdlWindowMessage(event));
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(SdlWindowMessage(event));
}

class SdlForm : public TInputForm {
public:
    // TVantaInput gets its input system from the form, so this form plugs in the SDL one.
    std::unique_ptr<InputSystem> CreateInputSystem() override { return CreateSdlInputSystem(); }
};

// A virtual joystick SDL has no game-controller layout for: two axes, three buttons and a hat,
// read raw.
class VirtualPad {
public:
    // SDL_JoystickAttachVirtual returns the device index, or a negative value on failure. -1 also
    // marks an unplugged pad, so Unplug and the destructor detach at most once.
    VirtualPad() : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 3, 1)) {}
    ~VirtualPad() { Unplug(); }
    bool Attached() const { return index_ >= 0; }
    void Unplug() {
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }
    // The pad as the input layer opened it.
    SDL_Joystick* Handle() const {
        // SDL_JoystickFromInstanceID finds only an opened joystick, so this is null until the
        // input layer has opened the pad.
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
    }

private:
    int index_;
};

class SdlJoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips instead of failing where SDL cannot start joysticks. The member subsystem is
        // already built when SetUp runs.
        if (!joysticks.Up()) GTEST_SKIP() << "no SDL joysticks: " << SDL_GetError();
    }
    SdlSubsystem joysticks{SDL_INIT_JOYSTICK};
};

TEST_F(SdlJoystickTest, ReadsTheRecordOfAVirtualPad) {
    VirtualPad pad;
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    SdlInputSystem system;
    // The virtual pad is the only joystick attached, so exactly one instance is enumerated.
    const std::vector<JoystickInstance> attached = system.EnumJoysticks();
    ASSERT_EQ(attached.size(), 1u);
    auto joystick = system.CreateJoystick(attached[0], CooperativeLevel{false, true});
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->Capabilities().AxesCount, 2);
    EXPECT_EQ(joystick->Capabilities().ButtonCount, 3);
    EXPECT_EQ(joystick->Capabilities().PovCount, 1);
    ASSERT_TRUE(joystick->Acquire());

    // -32768 is one beyond the limit and reads as -JoystickAxisLimit, while 1234 passes unchanged.
    // Axis 2, which the pad lacks, reads 0.
    SDL_JoystickSetVirtualAxis(pad.Handle(), 0, -32768);
    SDL_JoystickSetVirtualAxis(pad.Handle(), 1, 1234);
    SDL_JoystickSetVirtualButton(pad.Handle(), 2, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(pad.Handle(), 0, SDL_HAT_RIGHTDOWN);
    joystick->Poll();
    JoystickDeviceState state;
    ASSERT_EQ(joystick->Read(state), DeviceRead::Ok);
    EXPECT_EQ(state.Axes[0], -JoystickAxisLimit);
    EXPECT_EQ(state.Axes[1], 1234);
    EXPECT_EQ(state.Axes[2], 0);
    // A pressed button reads InputDownBit and an unpressed one reads 0. Hat slot 1, which does not
    // exist, reads JoystickPovCentred.
    EXPECT_EQ(state.Buttons[2], InputDownBit);
    EXPECT_EQ(state.Buttons[0], 0);
    EXPECT_EQ(state.Povs[0], 13500u);
    EXPECT_EQ(state.Povs[1], JoystickPovCentred);
}

TEST_F(SdlJoystickTest, AnUnpluggedPadReadsEmptySetsUntilItIsBack) {
    auto pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->Attached()) << SDL_GetError();
    SdlForm form;
    TVantaInput input(&form);
    // The joystick must be enabled before Initialize for TVantaInput to open it.
    input.Joystick().SetEnabled(true);
    input.Initialize();
    TJoystick& joystick = input.Joystick();
    ASSERT_TRUE(joystick.Initialized);
    EXPECT_FALSE(joystick.ProductName.empty());
    EXPECT_EQ(joystick.ButtonCount, 3);

    // Full right on axis 0 sets isRight. Button index 1 sets isButton2, since index 0 is
    // isButton1.
    SDL_JoystickSetVirtualAxis(pad->Handle(), 0, 32767);
    SDL_JoystickSetVirtualButton(pad->Handle(), 1, SDL_PRESSED);
    input.Update();
    EXPECT_TRUE(joystick.States.Contains(isRight));
    EXPECT_TRUE(joystick.States.Contains(isButton2));
    // 3276 is a tenth of full deflection, inside the dead zone, so isRight clears.
    SDL_JoystickSetVirtualAxis(pad->Handle(), 0, 32767 / 10); // inside the dead zone
    input.Update();
    EXPECT_FALSE(joystick.States.Contains(isRight));

    // Destroying the VirtualPad detaches it. Every later Update must leave the states empty rather
    // than keep the last reading.
    pad.reset();
    for (int frame = 0; frame < 3; ++frame) {
        input.Update();
        EXPECT_TRUE(joystick.States.Empty()) << "frame " << frame;
    }

    pad = std::make_unique<VirtualPad>(); // plugged back in
    ASSERT_TRUE(pad->Attached());
    // One Update with the pad back reopens it, which makes Handle non-null; the next Update reads
    // the pressed button.
    input.Update(); // finds it again
    ASSERT_NE(pad->Handle(), nullptr);
    SDL_JoystickSetVirtualButton(pad->Handle(), 0, SDL_PRESSED);
    input.Update();
    EXPECT_TRUE(joystick.States.Contains(isButton1));
}

} // namespace
} // namespace tw
