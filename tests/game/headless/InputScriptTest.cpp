// Input scripts: each line one event, read into what happens at which frame; a mistake names
// the script and the line.

#include "game/headless/InputScript.h"

#include "platform/KeyEvents.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tw {
namespace {

// Parse reads the text under the script name "play.txt", so every error below starts with that
// name. A failed parse comes back as an empty vector, so callers check error to tell it from a
// script that has no events.
std::vector<TScriptEvent> Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::optional<std::vector<TScriptEvent>> events = ParseInputScript(in, "play.txt", error);
    return events ? *events : std::vector<TScriptEvent>{};
}

TEST(InputScript, ReadsEveryVerbInFrameOrder) {
    std::string error;
    const std::vector<TScriptEvent> events = Parse("# a comment line\n"
                                                   "\n"
                                                   "20 down Right   # held from here\n"
                                                   "10 press enter\n"
                                                   "20 UP z\n"
                                                   "10 press 65\n"
                                                   "30 type hello World\n"
                                                   "30 shot frames/end.PNG\n"
                                                   "\t31\tdump\r\n"
                                                   "40 quit\n"
                                                   "35 lag 0.0125\n",
                                                   error);
    // This stops the test here because the checks below index into a full result.
    ASSERT_TRUE(error.empty()) << error;
    struct Expected {
        int64_t Frame;
        TScriptVerb Verb;
        uint16_t Key;
        const char* Text;
        int32_t Line;
    };
    // Same frame: the order of the lines.
    const Expected expected[] = {
        {10, TScriptVerb::Press, vkReturn, "", 4},
        {10, TScriptVerb::Press, 'A', "", 6},
        {20, TScriptVerb::Down, vkRight, "", 3},
        {20, TScriptVerb::Up, 'Z', "", 5},
        {30, TScriptVerb::Type, 0, "hello World", 7},
        {30, TScriptVerb::Shot, 0, "frames/end.PNG", 8},
        {31, TScriptVerb::Dump, 0, "", 9},
        {35, TScriptVerb::Lag, 0, "", 11},
        {40, TScriptVerb::Quit, 0, "", 10},
    };
    // The count is checked first so the loop never reads past expected.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Frame, expected[i].Frame) << i;
        EXPECT_EQ(events[i].Verb, expected[i].Verb) << i;
        EXPECT_EQ(events[i].Key, expected[i].Key) << i;
        EXPECT_EQ(events[i].Text, expected[i].Text) << i;
        EXPECT_EQ(events[i].Line, expected[i].Line) << i;
    }
    // Expected has no field for seconds, so lag is checked on its own. After sorting by frame, the
    // lag line sits at index 7, between frames 31 and 40.
    EXPECT_EQ(events[7].Seconds, 0.0125);
}

// Key names match in any case. "Return" is refused even though "Enter" gives vkReturn. A number is
// taken as a virtual key code only from 1 to 254, so 0, 255, a sign or trailing letters fail.
TEST(InputScript, KeysByNameOrVirtualKeyNumber) {
    const std::pair<const char*, uint16_t> keys[] = {
        {"Left", vkLeft},     {"RIGHT", vkRight}, {"up", vkUp}, {"Down", vkDown},   {"Enter", vkReturn},
        {"Escape", vkEscape}, {"Z", 'Z'},         {"x", 'X'},   {"Space", vkSpace}, {"1", 1},
        {"254", 254},
    };
    for (const auto& [name, key] : keys) {
        ASSERT_TRUE(ScriptKey(name).has_value()) << name;
        EXPECT_EQ(*ScriptKey(name), key) << name;
    }
    for (const char* wrong : {"", "0", "255", "-3", "F1", "12a", "Return"})
        EXPECT_FALSE(ScriptKey(wrong).has_value()) << wrong;
}

TEST(InputScript, AMistakeNamesTheScriptAndTheLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"dump", "'dump' is not a frame number"},
        {"0 dump", "frames count from 1"},
        {"-2 dump", "'-2' is not a frame number"},
        {"7", "a verb is missing"},
        {"7 hold Left", "unknown verb 'hold'"},
        {"7 down", "down needs a key"},
        {"7 press Return", "not 'Return'"},
        {"7 up 300", "not '300'"},
        {"7 down Left Right", "unexpected 'Right' after down"},
        {"7 type", "type needs the text"},
        {"7 type   # only a comment", "type needs the text"},
        {"7 shot", "shot needs the name of a .png file"},
        {"7 shot frame.bmp", "not 'frame.bmp'"},
        {"7 dump now", "unexpected 'now' after dump"},
        {"7 quit 3", "unexpected '3' after quit"},
        {"7 lag", "lag needs seconds above 0 and at most 1"},
        {"7 lag 0", "not '0'"},
        {"7 lag 1.5", "not '1.5'"},
        {"7 lag 0.01 0.02", "unexpected '0.02' after lag"},
    };
    for (const auto& [line, why] : mistakes) {
        std::string error;
        EXPECT_TRUE(Parse("1 dump\n# fine so far\n" + std::string(line) + "\n9 quit\n", error).empty())
            << line;
        // rfind starting at position 0 can only match at the start, so this checks that the error
        // begins with that prefix.
        EXPECT_EQ(error.rfind("play.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

// When loading by path, the error names the path itself, followed by the reason.
TEST(InputScript, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(LoadInputScript("/no/such/folder/play.txt", error).has_value());
    EXPECT_NE(error.find("/no/such/folder/play.txt: cannot open the script"), std::string::npos) << error;
}

} // namespace
} // namespace tw
