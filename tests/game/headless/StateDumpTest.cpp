// The state line: exactly the fields a test or a bug report reads, in a fixed order, as JSON
// that any reader takes, with null for what the game has not made yet.

#include "game/headless/StateDump.h"

#include "game/player/uSpriteRidu.h"
#include "platform/KeyCodes.h"
#include "tests/game/support/FormTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>

namespace tw {
namespace {

using test::TShownForm;

// The names of the line's fields in order, nested ones included.
std::vector<std::string> FieldNames(const std::string& line) {
    std::vector<std::string> names;
    // This picks out every quoted run of letters and digits that is followed by a colon, which
    // means object keys only. String values such as "Start game" are followed by a comma or
    // bracket, so they are not caught.
    const std::regex name("\"([A-Za-z0-9]+)\":");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), name); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// After SkipIntro the form sits in the menu with no game started. The dump is compared byte for
// byte, so any change to field order, spacing or number format fails here. The player, level and
// moon come out as null, and sprites as an empty object.
TEST(StateDump, BeforeTheFirstGameThePlayerLevelAndSceneryAreNull) {
    TShownForm f;
    f.SkipIntro();
    EXPECT_EQ(
        StateDump(f.form, 7),
        "{\"frame\":7,\"inMenu\":true,\"menuPage\":0,\"menuCursor\":0,\"paused\":false,\"difficulty\":0,"
        "\"worldX\":0,\"worldY\":0,\"scrollSpeed\":0,\"moon\":null,\"player\":null,\"level\":null,"
        "\"sprites\":{},\"texts\":[\"Start game\",\"Instructions\",\"Options\",\"Credits\",\"Exit\","
        "\"Up/down/enter to use menu. Esc to return\"],"
        "\"music\":{\"current\":-1,\"next\":-1,\"soundVolume\":100,\"musicVolume\":100},"
        "\"keys\":{\"keyboard\":{\"left\":\"Left\",\"right\":\"Right\",\"up\":\"Up\",\"down\":\"Down\","
        "\"jump\":\"Z\",\"fire\":\"X\",\"pause\":\"Escape\"},"
        "\"pad\":{\"left\":\"D-pad Left\",\"right\":\"D-pad Right\",\"up\":\"D-pad Up\","
        "\"down\":\"D-pad Down\",\"jump\":\"A\",\"fire\":\"B\",\"pause\":\"Start\"}}}");
}

// Setting MenuPage to mpStart and running four ticks starts a game. The changes made after that
// are then what the dump must show.
TEST(StateDump, InAGameEveryFieldStandsInItsPlace) {
    TShownForm f;
    f.SkipIntro();
    TfrmInterface& form = f.form;
    form.Difficulty = 2;
    // The binding is changed before the game starts. The expected "fire":"C" in the keyboard
    // section shows that the dump reports the binding in force, not the default X.
    form.Settings.Values.Controls.BindKey(gaFire, kcC); // the game's keyboard takes it at the start
    form.MenuPage = mpStart; // the menu starts the game in its next turn
    f.Ticks(4);
    TKxRidu& player = *form.World.GamePlayer;
    player.Lives = 5;
    player.Fuel = 12.5f;
    player.Immortal = true;
    form.GameLevel->EndCountdown = 0.25f;
    // With the legs killed, the sprite counts expected below are one TKXSprite and one TKxRidu.
    player.Legs->Kill(); // dead sprites are not counted

    const std::string line = StateDump(form, 12);
    const std::vector<std::string> expected = {"frame",
                                               "inMenu",
                                               "menuPage",
                                               "menuCursor",
                                               "paused",
                                               "difficulty",
                                               "worldX",
                                               "worldY",
                                               "scrollSpeed",
                                               "moon",
                                               "player",
                                               "animX",
                                               "animY",
                                               "velX",
                                               "velY",
                                               "altitude",
                                               "aim",
                                               "flying",
                                               "transforming",
                                               "shield",
                                               "fuel",
                                               "lives",
                                               "aliveTime",
                                               "immortal",
                                               "infiniteShields",
                                               "autoPilot",
                                               "level",
                                               "difficulty",
                                               "terrainKind",
                                               "nextWaveX",
                                               "nextFuelX",
                                               "boss1Spawned",
                                               "boss1Destroyed",
                                               "finalBossSpawned",
                                               "finalBossDestroyed",
                                               "endCountdown",
                                               "sprites",
                                               "TKXSprite",
                                               "TKxRidu",
                                               "texts",
                                               "music",
                                               "current",
                                               "next",
                                               "soundVolume",
                                               "musicVolume",
                                               "keys"};
    // Then the bindings, by keyboard and by pad.
    std::vector<std::string> withKeys = expected;
    // The same binding names appear under both keyboard and pad, so the list is appended twice,
    // with its first name changed to "pad" for the second copy.
    std::vector<std::string> bindings = {"keyboard", "left", "right", "up", "down", "jump", "fire", "pause"};
    withKeys.insert(withKeys.end(), bindings.begin(), bindings.end());
    bindings.front() = "pad";
    withKeys.insert(withKeys.end(), bindings.begin(), bindings.end());
    // Names are compared in order with nested keys included. That is why "difficulty" appears
    // twice in the expected list: once at the top level and once inside level.
    EXPECT_EQ(FieldNames(line), withKeys) << line;
    // Values are checked as substrings of the line. "endCountdown":0.25} also shows that
    // endCountdown closes the level object.
    for (const char* part :
         {"\"inMenu\":false", "\"difficulty\":2", "\"moon\":false", "\"fuel\":12.5", "\"lives\":5",
          "\"immortal\":true", "\"infiniteShields\":false", "\"aliveTime\":99",
          "\"level\":{\"difficulty\":2,\"terrainKind\":0,\"nextWaveX\":320,\"nextFuelX\":1000",
          "\"endCountdown\":0.25}", "\"sprites\":{\"TKXSprite\":1,\"TKxRidu\":1}",
          "\"texts\":[\"100%\",\"100\",\"x 3\",\"Destroy all enemy weapons\"]",
          "\"music\":{\"current\":1,\"next\":-1,", "\"jump\":\"Z\",\"fire\":\"C\""})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
}

TEST(StateDump, TextsAndNumbersAreValidJson) {
    TShownForm f;
    f.form.GameTexts->Add(0, 0, 0xFFFFFFFF, 1, 1, "say \"hi\" \\ caf\xE9\t!", -1, -1, 0, pmTopLeft);
    // JSON has no way to write NaN, so the dump must write null here.
    f.form.ScrollSpeed = std::nanf("");
    // 0.1f is not exactly 0.1. The dump must still write 0.1, not the float's longer expansion,
    // which the check for "worldX":0.1, requires.
    f.form.Sprites.WorldX = 0.1f;
    const std::string line = StateDump(f.form, 1);
    EXPECT_NE(line.find("\"say \\\"hi\\\" \\\\ caf\xC3\xA9\\u0009!\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"scrollSpeed\":null"), std::string::npos) << line;
    EXPECT_NE(line.find("\"worldX\":0.1,"), std::string::npos) << line;
}

} // namespace
} // namespace tw
