/*
 * Tests TVantaInput over the fake machine. It covers finding the form up an owner chain, outliving
 * that form, and telling presses apart from held keys across reads. It covers default key
 * assignments, recovery from lost devices and behaviour with no input layer or the null one. It
 * covers re-creating devices when flags change, mouse states, acquiring on window messages,
 * per-device events and the binary stream of key assignments. Most tests use the InputTest
 * fixture, whose Start only initialises, leaving the mouse and joystick disabled.
 */
#include "engine/input/VantaInput.h"

#include "FakeInput.h"
#include "engine/core/VantaErrors.h"
#include "platform/KeyCodes.h"
#include "platform/null/NullInput.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::FakeForm;

// Something owned by another link: a panel on the form, or a component with no form above it.
class Link : public TOwnerLink {
public:
    // Owner-link double that reports only the owner it was given, so chains of any depth, or a
    // chain ending in null, can be built.
    explicit Link(TOwnerLink* owner) : owner_(owner) {}
    TOwnerLink* Owner() const override { return owner_; }

private:
    TOwnerLink* owner_;
};

// Builds an expected set from state numbers for whole-set comparisons.
TInputStates StatesOf(std::initializer_list<int> states) {
    TInputStates set;
    for (int state : states)
        set.Include(state);
    return set;
}

class InputTest : public ::testing::Test {
protected:
    FakeForm form;
    TVantaInput input{&form};

    void Start() { input.Initialize(); }
};

TEST(VantaInputCreation, ServesTheFirstFormUpTheOwnerChain) {
    FakeForm form;
    Link panel(&form);
    Link nested(&panel);
    // The component walks Owner() up from the nested link until it reaches a form, and registers
    // itself there.
    TVantaInput input(&nested);
    EXPECT_EQ(input.Form(), &form);
    EXPECT_EQ(form.InputComponents(), std::vector<TVantaInput*>{&input});

    Link orphan(nullptr);
    // Both a null owner and a chain with no form above it must throw before the component exists.
    for (TOwnerLink* owner : {static_cast<TOwnerLink*>(nullptr), static_cast<TOwnerLink*>(&orphan)}) {
        try {
            TVantaInput lost(owner);
            FAIL() << "created without a form";
        } catch (const EVantaError& error) {
            EXPECT_STREQ(error.what(), "VantaInput: No Form present!");
        }
    }
}

TEST(VantaInputCreation, OutlivesItsForm) {
    auto form = std::make_unique<FakeForm>();
    TVantaInput input(form.get());
    input.Initialize();
    // Destroying the form clears the component's link to it, so Form() reads null afterwards.
    form.reset();
    EXPECT_EQ(input.Form(), nullptr);
    input.Initialize(); // no form, no input layer: everything reads empty
    input.Update();
    EXPECT_FALSE(input.Initialized);
    EXPECT_TRUE(input.Keyboard().States.Empty());
}

TEST_F(InputTest, AKeyHeldOverSeveralReadsIsPressedOnlyAtTheFirst) {
    Start();
    struct Frame {
        bool down;
        bool active;
        bool pressed;
    };
    // Each row gives whether the space key is down, then whether isButton1 should be active and
    // newly pressed after that read; space drives isButton1 by default.
    const Frame frames[] = {
        {false, false, false}, {true, true, true}, {true, true, false}, {true, true, false},
        {false, false, false}, {true, true, true}, {true, true, false},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        frames[i].down ? form.machine.Press(kcSpace) : form.machine.Release(kcSpace);
        input.Update();
        EXPECT_EQ(input.Keyboard().States.Contains(isButton1), frames[i].active) << "frame " << i;
        EXPECT_EQ(input.Keyboard().Pressed.Contains(isButton1), frames[i].pressed) << "frame " << i;
    }

    // Another key joining a held one is the only new press.
    form.machine.Press(kcUp);
    input.Update();
    // States holds both keys that are down, while Pressed holds only the one that went down on
    // this read.
    EXPECT_EQ(input.Keyboard().States, StatesOf({isUp, isButton1}));
    EXPECT_EQ(input.Keyboard().Pressed, StatesOf({isUp}));
}

TEST_F(InputTest, DefaultAssignmentAndKeyCodeZeroNeverActive) {
    Start();
    form.machine.keys.fill(InputDownBit); // every byte, byte 0 included
    input.Update();
    // With every byte down, only the states that have a default key come on; byte 0 being down
    // does not light the others.
    EXPECT_EQ(input.Keyboard().States, StatesOf({isUp, isDown, isLeft, isRight, isButton1, isButton2,
                                                 isButton3, isButton27, isButton28}));

    // Codes outside the key table drive nothing (and are not read past the table).
    input.Keyboard().Assigns[isButton4] = 256;
    input.Keyboard().Assigns[isButton5] = -1;
    input.Update();
    EXPECT_FALSE(input.Keyboard().States.Contains(isButton4));
    EXPECT_FALSE(input.Keyboard().States.Contains(isButton5));
}

TEST_F(InputTest, LostInputIsAcquiredAgainAndReadsEmpty) {
    Start();
    form.machine.Press(kcLeft);
    input.Update();
    const int acquires = form.machine.keyboard.acquires;

    // InputLost makes the keyboard acquire again and read empty; Failed reads empty without
    // acquiring again.
    form.machine.keyboard.failures = {DeviceRead::InputLost, DeviceRead::Failed};
    input.Update();
    EXPECT_TRUE(input.Keyboard().States.Empty());
    EXPECT_EQ(form.machine.keyboard.acquires, acquires + 1);
    input.Update();
    EXPECT_TRUE(input.Keyboard().States.Empty());
    EXPECT_EQ(form.machine.keyboard.acquires, acquires + 1); // only a lost device is re-acquired

    // The failure queue is empty now, so the real state returns. Pressed stays empty because the
    // key was already held before the failures.
    input.Update();
    EXPECT_EQ(input.Keyboard().States, StatesOf({isLeft}));
    EXPECT_TRUE(input.Keyboard().Pressed.Empty()); // held all along, not a new press
}

TEST(VantaInputLayer, WithoutAnInputLayerEverythingReadsEmpty) {
    FakeForm form;
    // Without an input system, Initialize leaves everything uninitialised and enabling devices
    // sets up nothing; only the single default joystick remains.
    form.hasInput = false;
    form.machine.keys.fill(InputDownBit);
    TVantaInput input(&form);
    input.Initialize();
    input.Mouse().SetEnabled(true);
    input.Joystick().SetEnabled(true);
    input.Update();
    EXPECT_FALSE(input.Initialized);
    EXPECT_FALSE(input.Keyboard().Initialized);
    EXPECT_FALSE(input.Mouse().Initialized);
    EXPECT_TRUE(input.Keyboard().States.Empty());
    EXPECT_EQ(input.JoystickCount(), 1);
}

TEST(VantaInputLayer, TheNullLayerSetsUpDevicesThatReadNothing) {
    // A form whose input layer is the null platform layer instead of the fake machine.
    class NullForm : public TInputForm {
        std::unique_ptr<InputSystem> CreateInputSystem() override { return CreateNullInputSystem(); }
    } form;
    TVantaInput input(&form);
    input.Initialize();
    input.Mouse().SetEnabled(true);
    input.Joystick().SetEnabled(true);
    input.Update();
    EXPECT_TRUE(input.Initialized);
    EXPECT_TRUE(input.Keyboard().Initialized);
    EXPECT_TRUE(input.Mouse().Initialized);
    // The null layer lists no controllers, so the enabled joystick is not found.
    EXPECT_FALSE(input.Joystick().Found);
    EXPECT_TRUE(input.Keyboard().States.Empty());
    EXPECT_TRUE(input.Mouse().States.Empty());
}

TEST_F(InputTest, EnablingAndCooperationFlagsSetUpTheDeviceAgain) {
    form.machine.mouse.X = 3;
    Start();
    EXPECT_FALSE(input.Mouse().Initialized); // the mouse starts disabled
    EXPECT_EQ(form.machine.mouseLine.created, 0);

    // Enabling creates and acquires the device at once, non-exclusive and foreground-only by
    // default.
    input.Mouse().SetEnabled(true);
    EXPECT_TRUE(input.Mouse().Initialized);
    EXPECT_EQ(form.machine.mouseLine.acquires, 1);
    EXPECT_TRUE(form.machine.mouseLine.level.ForegroundOnly);
    EXPECT_FALSE(form.machine.mouseLine.level.Exclusive);

    // Changing a cooperation flag creates the device again with the new level, hence the second
    // creation.
    input.Mouse().SetExclusive(true);
    EXPECT_EQ(form.machine.mouseLine.created, 2);
    EXPECT_TRUE(form.machine.mouseLine.level.Exclusive);
    input.Mouse().SetExclusive(true); // no change, nothing done
    EXPECT_EQ(form.machine.mouseLine.created, 2);

    input.Mouse().SetEnabled(false);
    // A disabled mouse reads an empty set even though the machine still reports movement in X.
    input.Update();
    EXPECT_FALSE(input.Mouse().Initialized);
    EXPECT_TRUE(input.Mouse().States.Empty());

    // A device that cannot be created stays uninitialised.
    form.machine.keyboard.missing = true;
    // Changing the flag forces the keyboard to be created again, which fails while it is missing.
    input.Keyboard().SetForegroundOnly(false);
    EXPECT_FALSE(input.Keyboard().Initialized);
}

TEST_F(InputTest, MouseMovementAndButtonsBecomeStates) {
    Start();
    input.Mouse().SetEnabled(true);
    // The fields are X, Y, Z and the buttons. Negative X gives isLeft and positive Y gives isDown,
    // buttons 1 and 4 give isButton1 and isButton4, and Z sets no state.
    form.machine.mouse = {-4, 7, 240, {InputDownBit, 0, 0, InputDownBit}};
    input.Update();
    EXPECT_EQ(input.Mouse().States, StatesOf({isLeft, isDown, isButton1, isButton4}));
    EXPECT_EQ(input.Mouse().X, -4);
    EXPECT_EQ(input.Mouse().Y, 7);
    EXPECT_EQ(input.Mouse().Z, 240);

    // Positive X gives isRight and negative Y gives isUp.
    form.machine.mouse = {5, -1, 0, {}};
    input.Update();
    EXPECT_EQ(input.Mouse().States, StatesOf({isRight, isUp}));
}

TEST_F(InputTest, WindowActivationAcquiresEveryDevice) {
    form.machine.AddPad("Pad");
    Start();
    const int keyboard = form.machine.keyboard.acquires;
    const int pad = form.machine.pads[0].line.acquires;

    // Deactivation acquires nothing; each activation message, wmActivate or wmActivateApp,
    // acquires the enabled devices once.
    form.DispatchWindowMessage({wmActivate, false});
    EXPECT_EQ(form.machine.keyboard.acquires, keyboard);
    form.DispatchWindowMessage({wmActivate, true});
    form.DispatchWindowMessage({wmActivateApp, true});
    EXPECT_EQ(form.machine.keyboard.acquires, keyboard + 2);
    EXPECT_EQ(form.machine.pads[0].line.acquires, pad + 0); // the joystick is disabled

    // A (re)created window initialises the component again.
    const int created = form.machine.keyboard.created;
    form.DispatchWindowMessage({wmCreate, false});
    EXPECT_EQ(form.machine.keyboard.created, created + 1);
}

TEST_F(InputTest, UpdateReportsOnlyDevicesWithSomethingActive) {
    Start();
    int keyboardEvents = 0;
    int mouseEvents = 0;
    // Handlers receive the component as the sender. OnKeyboard fires on every update where a
    // keyboard state is active, held or new, so two updates with Return held fire it twice.
    input.OnKeyboard = [&](TVantaInput& sender) {
        EXPECT_EQ(&sender, &input);
        ++keyboardEvents;
    };
    input.OnMouse = [&](TVantaInput&) { ++mouseEvents; };
    input.Update();
    EXPECT_EQ(keyboardEvents, 0);
    form.machine.Press(kcReturn);
    input.Update();
    input.Update();
    EXPECT_EQ(keyboardEvents, 2);
    EXPECT_EQ(mouseEvents, 0);
}

TEST(KeyboardAssigns, StreamAsThirtyTwoLittleEndianCodes) {
    FakeForm form;
    TVantaInput input(&form);
    TKeyboard& keyboard = input.Keyboard();
    keyboard.Assigns[isButton1] = 0x12345678;

    // Thirty-two assignments of four little-endian bytes each. The first is the default 200, and
    // isButton1's is the fifth, at byte 16.
    const std::vector<uint8_t> data = keyboard.WriteAssigns();
    ASSERT_EQ(data.size(), 128u);
    EXPECT_EQ((std::vector<uint8_t>(data.begin(), data.begin() + 4)), (std::vector<uint8_t>{200, 0, 0, 0}));
    EXPECT_EQ((std::vector<uint8_t>(data.begin() + 16, data.begin() + 20)),
              (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12}));

    TVantaInput other(&form);
    // Assigns2 is accepted like Assigns, any other name is refused with false, and a block shorter
    // than 128 bytes throws without changing anything.
    EXPECT_TRUE(other.Keyboard().ReadBinaryProperty("Assigns2", data));
    EXPECT_EQ(other.Keyboard().Assigns, keyboard.Assigns);
    EXPECT_FALSE(other.Keyboard().ReadBinaryProperty("Enabled", data));

    // A short block is refused and loses nothing.
    const auto before = other.Keyboard().Assigns;
    EXPECT_THROW(other.Keyboard().ReadBinaryProperty("Assigns", std::span(data).first(127)), EVantaError);
    EXPECT_EQ(other.Keyboard().Assigns, before);
}

TEST(InputStates, SetOperationsIgnoreStatesOutsideTheSet) {
    TInputStates states;
    // States occupy 32 bits, numbered 0 to 31, so 32 and -1 are dropped and isButton28 is bit 31.
    states.Include(32);
    states.Include(-1);
    EXPECT_TRUE(states.Empty());
    states.Include(isButton28);
    EXPECT_TRUE(states.Contains(31));
    EXPECT_FALSE(states.Contains(63));
}

} // namespace
} // namespace tw
