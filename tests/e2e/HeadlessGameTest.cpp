// The game's program without a person: the built-in player finishes a game and loses a life
// without cheats, a script replays byte for byte, and a scripted visit from the intro into a
// game shows the states on the way.

#include "GameProcess.h"
#include "JsonLine.h"
#include "tests/platform/null/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tw {
namespace {

using test::RunGame;
using test::TempFolder;
using test::TGameRun;
using test::TJson;

const std::string IntroMenuPlay = std::string(TW_E2E_SCRIPTS) + "/intro-menu-play.txt";

std::vector<TJson> States(const TGameRun& run) {
    std::vector<TJson> states;
    for (const std::string& line : run.Lines())
        states.push_back(TJson::Parse(line));
    return states;
}

bool Shows(const TJson& state, const std::string& text) {
    const auto& texts = state.At("texts").Items();
    return std::any_of(texts.begin(), texts.end(), [&](const TJson& t) { return t.String() == text; });
}

TEST(Autoplay, FinishesAGameAndTheNextOneStartsAStepHarder) {
    TempFolder folder;
    const TGameRun run = RunGame({"--headless", "--autoplay", "--dump-every", "50"}, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<TJson> states = States(run);
    ASSERT_FALSE(states.empty());

    // The way through the first game, in order: fuel picked up, the first boss down, the Moon,
    // the final boss down and the end message.
    size_t i = 0;
    const auto reach = [&](const char* what, auto reached) {
        while (i < states.size() && !reached(states[i]))
            ++i;
        ASSERT_LT(i, states.size()) << "never " << what;
    };
    const auto level = [](const TJson& s, const char* field) {
        return !s.At("level").IsNull() && s.At("level").At(field).Bool();
    };
    reach("in a game at difficulty 1", [](const TJson& s) {
        return !s.At("inMenu").Bool() && !s.At("level").IsNull() &&
               s.At("level").At("difficulty").Number() == 1;
    });
    reach("immortal", [](const TJson& s) { return s.At("player").At("immortal").Bool(); });
    reach("flying", [](const TJson& s) { return s.At("player").At("flying").Bool(); });
    double fuel = 100;
    reach("more fuel than before", [&](const TJson& s) {
        const double now = s.At("player").At("fuel").Number();
        const bool more = now > fuel;
        fuel = now;
        return more;
    });
    reach("the first boss destroyed", [&](const TJson& s) { return level(s, "boss1Destroyed"); });
    reach("on the Moon", [](const TJson& s) { return s.At("moon").Bool(); });
    reach("the final boss destroyed", [&](const TJson& s) { return level(s, "finalBossDestroyed"); });
    reach("the end message", [](const TJson& s) { return Shows(s, "Congratulations Vardo Fighter Ridu"); });

    // The run ends in the next game, which the game started by itself.
    const TJson& last = states.back();
    EXPECT_GT(last.At("frame").Number(), states[i].At("frame").Number());
    EXPECT_FALSE(last.At("inMenu").Bool());
    EXPECT_EQ(last.At("level").At("difficulty").Number(), 2);
    EXPECT_EQ(last.At("level").At("endCountdown").Number(), -99);
    EXPECT_FALSE(last.At("moon").Bool());
    EXPECT_EQ(last.At("player").At("lives").Number(), 3);
}

// Without cheats the player can die. At this seed, lag and difficulty the fighter runs dry over
// the sea (its canisters pass between two long frames); a person's game goes on the same way:
// the world stands still while the screen goes dark, and five seconds later Ridu is back as the
// fighter, with a full shield, fuel enough to go on, and one life less. (The way from a game over
// through the menu to the next game is played by the built-in player's own tests.)
TEST(Autoplay, WithoutCheatsALifeIsLostAndRiduRespawnsInTheAir) {
    TempFolder folder;
    const TGameRun run = RunGame({"--headless", "--autoplay", "--mortal", "--lag", "0.05", "--difficulty",
                                  "3", "--seed", "1", "--frames", "3600", "--dump-every", "20"},
                                 folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("tarnwing: autoplay: a life lost on the Earth at x "), std::string::npos)
        << run.Err;
    const std::vector<TJson> states = States(run);
    size_t death = 0;
    for (size_t i = 1; i < states.size() && death == 0; ++i) {
        const TJson& player = states[i].At("player");
        if (player.IsNull()) continue;
        EXPECT_FALSE(player.At("immortal").Bool());
        if (player.At("lives").Number() == 2) death = i;
    }
    ASSERT_GT(death, 0u) << "no life lost in this run: pick a seed where the player dies";
    EXPECT_EQ(states[death - 1].At("player").At("lives").Number(), 3);

    size_t back = death;
    while (back < states.size() && states[back].At("player").At("aliveTime").Number() < 5) {
        EXPECT_EQ(states[back].At("worldX").Number(), states[death].At("worldX").Number())
            << "the world stands still";
        ++back;
    }
    ASSERT_LT(back, states.size()) << "never respawned";
    const TJson& ridu = states[back].At("player");
    EXPECT_EQ(ridu.At("lives").Number(), 2);
    EXPECT_EQ(ridu.At("shield").Number(), 100);
    EXPECT_GE(ridu.At("fuel").Number(), 45);
    EXPECT_TRUE(ridu.At("flying").Bool());
    EXPECT_FALSE(states.back().At("inMenu").Bool());
    EXPECT_GT(states.back().At("worldX").Number(), states[death].At("worldX").Number());
}

TEST(Replay, TheSameScriptAndSeedGiveTheSameBytes) {
    const std::vector<std::string> pictures = {"menu.png", "walking.png", "flying.png", "paused.png"};
    TempFolder first, second, otherSeed;
    const TGameRun a = RunGame({"--headless", "--seed", "7", "--script", IntroMenuPlay}, first.Path());
    const TGameRun b = RunGame({"--headless", "--seed", "7", "--script", IntroMenuPlay}, second.Path());
    const TGameRun c = RunGame({"--headless", "--seed", "8", "--script", IntroMenuPlay}, otherSeed.Path());
    ASSERT_EQ(a.ExitCode, 0) << a.Err;
    ASSERT_EQ(b.ExitCode, 0) << b.Err;
    ASSERT_EQ(c.ExitCode, 0) << c.Err;
    EXPECT_FALSE(a.Out.empty());
    EXPECT_EQ(a.Out, b.Out);
    bool seedShows = false; // the landscape is drawn from the random numbers
    for (const std::string& picture : pictures) {
        const std::string bytes = test::ReadFile(first.File(picture));
        EXPECT_GT(bytes.size(), 1000u) << picture;
        EXPECT_EQ(bytes, test::ReadFile(second.File(picture))) << picture;
        seedShows = seedShows || bytes != test::ReadFile(otherSeed.File(picture));
    }
    EXPECT_TRUE(seedShows) << "another seed gave the same pictures";
}

TEST(ScriptedGame, FromTheIntroThroughTheMenuIntoPlayAndBack) {
    TempFolder folder;
    const TGameRun run = RunGame({"--headless", "--script", IntroMenuPlay}, folder.Path());
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::vector<TJson> s = States(run);
    ASSERT_EQ(s.size(), 11u) << run.Out;
    const auto frame = [&](size_t i, double expected) { EXPECT_EQ(s[i].At("frame").Number(), expected); };

    frame(0, 100); // the intro: no game yet, no song yet
    EXPECT_TRUE(s[0].At("inMenu").Bool());
    EXPECT_TRUE(s[0].At("player").IsNull());
    EXPECT_EQ(s[0].At("music").At("current").Number(), -1);
    frame(1, 800);
    EXPECT_EQ(s[1].At("music").At("current").Number(), 0);
    frame(2, 1700); // the main menu
    EXPECT_EQ(s[2].At("menuPage").Number(), 0);
    EXPECT_TRUE(Shows(s[2], "Start game"));
    frame(3, 1711); // the difficulty page
    EXPECT_EQ(s[3].At("menuPage").Number(), 5);
    EXPECT_TRUE(Shows(s[3], "Hard (really)"));
    frame(4, 1741); // "Medium" chosen, starting
    EXPECT_EQ(s[4].At("menuPage").Number(), 6);
    EXPECT_EQ(s[4].At("difficulty").Number(), 2);

    frame(5, 1960); // playing
    EXPECT_FALSE(s[5].At("inMenu").Bool());
    EXPECT_EQ(s[5].At("level").At("difficulty").Number(), 2);
    EXPECT_EQ(s[5].At("player").At("lives").Number(), 3);
    EXPECT_EQ(s[5].At("music").At("next").Number(), 1);
    EXPECT_TRUE(Shows(s[5], "Destroy all enemy weapons"));
    EXPECT_EQ(s[5].At("sprites").At("TKxRidu").Number(), 1);

    frame(6, 2100); // walking right
    EXPECT_GT(s[6].At("player").At("animX").Number(), 100);
    EXPECT_GT(s[6].At("worldX").Number(), s[5].At("worldX").Number());
    frame(7, 2111); // the code typed
    EXPECT_TRUE(s[7].At("player").At("immortal").Bool());
    EXPECT_TRUE(Shows(s[7], "Ridu becomes imortal."));
    frame(8, 2330); // in the air
    EXPECT_TRUE(s[8].At("player").At("flying").Bool());
    EXPECT_FALSE(s[8].At("player").At("transforming").Bool());
    EXPECT_GT(s[8].At("player").At("altitude").Number(), 40);
    frame(9, 2350); // paused
    EXPECT_TRUE(s[9].At("paused").Bool());
    EXPECT_TRUE(Shows(s[9], "Paused. Press ENTER to exit"));
    frame(10, 2361); // back in the menu, without the HUD
    EXPECT_TRUE(s[10].At("inMenu").Bool());
    EXPECT_FALSE(s[10].At("paused").Bool());
    EXPECT_FALSE(Shows(s[10], "x 3"));
}

TEST(HeadlessMistakes, NameTheOptionOrTheScriptLineAndEndWithCodeTwo) {
    TempFolder folder;
    const TGameRun option = RunGame({"--headless", "--frame", "3"}, folder.Path());
    EXPECT_EQ(option.ExitCode, 2);
    EXPECT_NE(option.Err.find("unknown option '--frame'"), std::string::npos) << option.Err;
    EXPECT_TRUE(option.Out.empty());

    std::ofstream(folder.File("bad.txt")) << "1 dump\n2 press Jump\n";
    const TGameRun script = RunGame({"--headless", "--script", "bad.txt"}, folder.Path());
    EXPECT_EQ(script.ExitCode, 2);
    EXPECT_NE(script.Err.find("bad.txt:2: press needs a key"), std::string::npos) << script.Err;
    EXPECT_TRUE(script.Out.empty()) << "nothing runs from a script with a mistake";
}

} // namespace
} // namespace tw
