/*
 * Tests TJoystick's axis scaling and its clamped settings, then drives joysticks through
 * TVantaInput on fake pads. It covers directions from axes past the dead zone, the 28-button limit
 * and extra controllers cloned from the first joystick's settings. It also covers reads while a
 * controller is unplugged and copying settings by assignment. Pads are added to the fake machine
 * before Start, which enables the first joystick and then initialises the component.
 */
#include "FakeInput.h"
#include "engine/core/VantaErrors.h"
#include "engine/input/VantaInput.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::FakeForm;

// Full deflection of a raw axis reading in either direction.
constexpr int32_t Full = JoystickAxisLimit;

TEST(JoystickAxis, ScalesToTheRangeBeyondTheDeadZone) {
    struct Case {
        int32_t raw, range, deadZone, expected;
    };
    // The raw value is scaled so the edge of the dead zone reads 0 and full deflection reads the
    // range, keeping the sign. In these cases a range of 0, or a dead zone of 100 or more, gives
    // 0.
    const Case cases[] = {
        {0, 1000, 20, 0},
        {Full, 1000, 20, 1000},
        {-Full, 1000, 20, -1000},
        {-32768, 1000, 0, -1000},       // SDL's extra negative step reads as full deflection
        {Full * 20 / 100, 1000, 20, 0}, // the edge of the dead zone is still dead
        {Full * 15 / 100, 1000, 20, 0},
        {Full / 2, 1000, 0, 500},
        {19660, 1000, 20, 500}, // halfway through the live part
        {-19660, 50, 20, -25},
        {Full, 0, 20, 0},     // range 0: the axis never moves
        {Full, 1000, 100, 0}, // all dead
        {Full, 1000, 150, 0}, // beyond 100 counts as 100
    };
    for (const Case& c : cases)
        EXPECT_EQ(TJoystick::ScaleAxis(c.raw, c.range, c.deadZone), c.expected)
            << "raw " << c.raw << " range " << c.range << " dead zone " << c.deadZone;
}

TEST(JoystickProperties, ClampedAndLimitedToTheRecordOffsets) {
    FakeForm form;
    TVantaInput input(&form);
    TJoystick& joystick = input.Joystick();
    // The defaults are a range of 1000 and a dead zone of 20.
    EXPECT_EQ(joystick.RangeX(), 1000);
    EXPECT_EQ(joystick.DeadZoneZ(), 20);

    // Dead zones clamp to 0..100, and ranges below 0 become 0. Offset 80 lies past the record, so
    // setting it changes nothing and reading it gives 0, while offset 79 still reads the default
    // 1000.
    joystick.SetDeadZoneX(150);
    joystick.SetDeadZoneY(-3);
    joystick.SetRangeY(-5);
    joystick.SetRange(80, 7);
    joystick.SetDeadZone(-1, 7);
    EXPECT_EQ(joystick.DeadZoneX(), 100);
    EXPECT_EQ(joystick.DeadZoneY(), 0);
    EXPECT_EQ(joystick.RangeY(), 0);
    EXPECT_EQ(joystick.Range(80), 0);
    EXPECT_EQ(joystick.DeadZone(-1), 0);
    EXPECT_EQ(joystick.Range(79), 1000);
}

class JoystickTest : public ::testing::Test {
protected:
    FakeForm form;
    TVantaInput input{&form};

    TJoystick& Start() {
        input.Joystick().SetEnabled(true);
        input.Initialize();
        return input.Joystick();
    }
};

TEST_F(JoystickTest, AxesGiveDirectionsOutsideTheDeadZone) {
    form.machine.AddPad("Pad");
    TJoystick& joystick = Start();
    ASSERT_TRUE(joystick.Initialized);
    EXPECT_EQ(joystick.ProductName, "Pad");
    EXPECT_EQ(joystick.ButtonCount, 4);
    EXPECT_EQ(joystick.AxesCount, 2);
    // Start turns autocenter on and creates the device for the foreground only, as the defaults
    // ask.
    EXPECT_TRUE(form.machine.pads[0].autocenter);
    EXPECT_TRUE(form.machine.pads[0].line.level.ForegroundOnly);

    auto& axes = form.machine.pads[0].state.Axes;
    // X at 15 % is inside the default 20 % dead zone, while Y at minus half deflection points up.
    axes = {Full * 15 / 100, -Full / 2};
    input.Update();
    EXPECT_FALSE(joystick.States.Contains(isRight)); // inside the 20 % dead zone
    EXPECT_TRUE(joystick.States.Contains(isUp));

    axes = {Full * 30 / 100, 0};
    input.Update();
    EXPECT_TRUE(joystick.States.Contains(isRight));
    EXPECT_TRUE(joystick.Pressed.Contains(isRight));

    joystick.SetDeadZoneX(40); // takes effect at the next read
    input.Update();
    EXPECT_FALSE(joystick.States.Contains(isRight));

    // With a range of 0 the X axis never leaves the centre, so full left gives no isLeft, while Y
    // still gives isDown.
    joystick.SetRangeX(0);
    axes = {-Full, Full};
    input.Update();
    EXPECT_FALSE(joystick.States.Contains(isLeft));
    EXPECT_TRUE(joystick.States.Contains(isDown));
}

TEST_F(JoystickTest, OnlyTwentyEightButtonsHaveStates) {
    // Forty buttons are all held. The mask 0xFFFFFFF0 is bits 4 to 31, buttons 1 to 28, with the
    // four direction bits below them clear.
    form.machine.AddPad("Wheel", 40).state.Buttons.fill(InputDownBit);
    TJoystick& joystick = Start();
    EXPECT_EQ(joystick.ButtonCount, 40);
    input.Update();
    EXPECT_EQ(joystick.States.Bits, 0xFFFFFFF0u); // buttons 1 to 28, no direction

    // Initialize reads the capabilities again, so only the first two buttons are read; 0x30 is
    // bits 4 and 5.
    form.machine.pads[0].caps.ButtonCount = 2;
    input.Initialize();
    input.Update();
    EXPECT_EQ(joystick.States.Bits, 0x30u); // buttons beyond the device's count are not read
}

TEST_F(JoystickTest, EachAttachedControllerGetsAJoystickLikeTheFirst) {
    form.machine.AddPad("First");
    form.machine.AddPad("Second");
    TJoystick& first = input.Joystick();
    // Settings made on the first joystick before Start are copied to the extra joystick created
    // for the second pad.
    first.SetDeadZoneX(50);
    first.SetRangeY(300);
    first.SetAutocenter(false);
    first.SetForegroundOnly(false);
    Start();

    ASSERT_EQ(input.JoystickCount(), 2);
    TJoystick& second = input.Joysticks(1);
    EXPECT_EQ(second.Ordinal, 1);
    EXPECT_EQ(second.ProductName, "Second");
    EXPECT_EQ(second.DeadZoneX(), 50);
    EXPECT_EQ(second.RangeY(), 300);
    EXPECT_FALSE(second.Autocenter);
    EXPECT_FALSE(second.ForegroundOnly);
    EXPECT_TRUE(second.Initialized);
    EXPECT_FALSE(form.machine.pads[1].autocenter);

    int reports = 0;
    // The first update reports nothing, even with the second pad's button down; the report comes
    // once the first pad's button is down.
    input.OnJoystick = [&](TVantaInput&) { ++reports; };
    form.machine.pads[1].state.Buttons[0] = InputDownBit;
    input.Update();
    EXPECT_TRUE(second.States.Contains(isButton1));
    EXPECT_EQ(reports, 0); // only the first joystick is reported
    form.machine.pads[0].state.Buttons[0] = InputDownBit;
    input.Update();
    EXPECT_EQ(reports, 1);

    // Finalize frees the extra joysticks; the first keeps its device until its next Initialize.
    input.Finalize();
    EXPECT_EQ(input.JoystickCount(), 1);
    EXPECT_TRUE(first.Initialized);
    EXPECT_THROW(input.Joysticks(1), EListError);
}

TEST_F(JoystickTest, AnUnpluggedControllerReadsEmptySets) {
    form.machine.AddPad("Pad").state.Buttons[1] = InputDownBit;
    TJoystick& joystick = Start();
    input.Update();
    EXPECT_TRUE(joystick.States.Contains(isButton2));

    // Two lost reads and one failed read: each of these frames reads an empty set rather than
    // keeping the last buttons.
    form.machine.pads[0].line.failures = {DeviceRead::InputLost, DeviceRead::InputLost, DeviceRead::Failed};
    for (int frame = 0; frame < 3; ++frame) {
        input.Update();
        EXPECT_TRUE(joystick.States.Empty());
    }
    input.Update(); // plugged back in
    EXPECT_TRUE(joystick.States.Contains(isButton2));
}

TEST_F(JoystickTest, AssigningCopiesTheSettings) {
    form.machine.AddPad("Pad");
    input.Initialize();
    // No pad has ordinal 5, so this joystick only carries settings and Found stays false.
    TJoystick settings(input, 5); // a joystick for an ordinal nobody has
    settings.SetDeadZoneY(70);
    settings.SetRange(28, 9);
    settings.SetEnabled(true);
    EXPECT_FALSE(settings.Found);

    // SetJoystick copies the settings, Enabled included, onto the first joystick; enabling it on
    // an initialised component sets up its device at once.
    input.SetJoystick(settings);
    EXPECT_EQ(input.Joystick().DeadZoneY(), 70);
    EXPECT_EQ(input.Joystick().Range(28), 9);
    EXPECT_TRUE(input.Joystick().Enabled);
    EXPECT_TRUE(input.Joystick().Initialized); // enabled on an initialised component
}

} // namespace
} // namespace tw
