/*
 * Checks VirtualKeyToKeyCode against a table of pairs, including values outside the table and
 * outside a byte, all of which give 0. It then shows the translated Z and X codes driving the
 * first two buttons of a TVantaInput keyboard through the fake machine.
 */
#include "FakeInput.h"
#include "engine/input/VantaInput.h"
#include "platform/KeyCodes.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Values with bits above the low byte, such as 0x10000 + 90, give 0 instead of being reduced to
// their low byte.
TEST(KeyTranslation, VirtualKeysToDeviceKeyCodes) {
    // clang-format off
    const std::pair<int32_t, int32_t> cases[] = {
        {90, 44}, {88, 45}, // the game's fire keys Z and X
        {65, 30}, {77, 50}, {81, 16}, {48, 11}, {49, 2}, {57, 10},
        {8, 14}, {9, 15}, {12, 76}, {101, 76}, {13, 28}, {27, 1}, {32, 57},
        {16, 42}, {160, 42}, {161, 54}, {17, 29}, {162, 29}, {163, 157},
        {18, 56}, {164, 56}, {165, 184}, {20, 58}, {144, 69}, {145, 70},
        {37, 203}, {38, 200}, {39, 205}, {40, 208},
        {33, 201}, {34, 209}, {35, 207}, {36, 199}, {45, 210}, {46, 211},
        {91, 219}, {92, 220}, {93, 221},
        {96, 82}, {97, 79}, {100, 75}, {102, 77}, {105, 73},
        {106, 55}, {107, 78}, {109, 74}, {110, 83}, {111, 181},
        {112, 59}, {121, 68}, {122, 87}, {123, 88},
        {186, 26}, {187, 27}, {188, 51}, {189, 53}, {190, 52}, {191, 43}, {192, 39},
        {219, 12}, {220, 41}, {221, 13}, {222, 40},
        // not in the table
        {0, 0}, {1, 0}, {19, 0}, {44, 0}, {108, 0}, {124, 0}, {226, 0}, {255, 0},
        {-1, 0}, {256, 0}, {0x10000 + 90, 0},
    };
    // clang-format on
    for (const auto& [virtualKey, code] : cases)
        EXPECT_EQ(VirtualKeyToKeyCode(virtualKey), code) << "virtual key " << virtualKey;
}

TEST(KeyTranslation, TheGameFireKeysDriveButtonsOneAndTwo) {
    test::FakeForm form;
    TVantaInput input(&form);
    input.Initialize();
    // Assigns holds key codes, so the virtual keys are translated first; only X is pressed, so
    // only button 2 comes on.
    input.Keyboard().Assigns[isButton1] = VirtualKeyToKeyCode('Z');
    input.Keyboard().Assigns[isButton2] = VirtualKeyToKeyCode('X');
    form.machine.Press(kcX);
    input.Update();
    EXPECT_FALSE(input.Keyboard().States.Contains(isButton1));
    EXPECT_TRUE(input.Keyboard().States.Contains(isButton2));
}

} // namespace
} // namespace tw
