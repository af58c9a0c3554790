/*
 * Checks ParseCommandLine through a Parse helper that puts a program name in front of the given
 * arguments and then reads the TCommandLine it returns. A parse that succeeds leaves Exit false
 * and fills Options: window scale and the windowed flag, data and settings folders, an optional
 * Headless block, and replay, record and dump settings that both windowed and headless runs use.
 * Help and version set Exit with code 0 and put text in Output. Each listed mistake sets Exit,
 * code 2 and ToError, and Output names the option at fault. Both the '--name value' and
 * '--name=value' spellings are used throughout.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

// Takes the vector by value so the program name can be inserted at the front, which mirrors the
// argv layout a real main receives.
TCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarnwing");
    // args.data() stays valid for the call because args lives until ParseCommandLine returns.
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ScaleOpensAWindowOfThatSize) {
    // Each case pairs an argument list with the windowed flag and scale the parse should yield.
    struct Case {
        std::vector<const char*> Args;
        bool Windowed;
        int32_t Scale;
    };
    // The cases show that naming a scale on its own implies a window: '--scale 3' gives Windowed
    // true without '--windowed'. An empty list leaves Windowed false and Scale 1, and 8 is
    // accepted as a scale.
    const Case cases[] = {
        {{}, false, 1},
        {{"--windowed"}, true, 1},
        {{"--scale", "3"}, true, 3},
        {{"--scale=2"}, true, 2},
        {{"--scale", "8", "--windowed"}, true, 8},
        {{"--config-dir", "/tmp/tw"}, false, 1}, // a window keeps its settings anywhere asked
    };
    for (const Case& c : cases) {
        const TCommandLine line = Parse(c.Args);
        // Streaming Output shows the parser's message if a case unexpectedly asks to exit.
        EXPECT_FALSE(line.Exit) << line.Output;
        EXPECT_EQ(line.Options.Windowed, c.Windowed);
        EXPECT_EQ(line.Options.Scale, c.Scale);
    }
    // '.' and '..' are accepted because they are existing folders relative to the current one; a
    // folder that does not exist is rejected in the mistakes test.
    EXPECT_EQ(Parse({"--data", "."}).Options.DataFolder, ".");
    EXPECT_EQ(Parse({"--headless", "--frames", "1", "--data=.."}).Options.DataFolder, "..");
    EXPECT_EQ(Parse({"--config-dir=/tmp/tw"}).Options.ConfigDir, "/tmp/tw");
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
    for (const char* arg : {"--help", "-h"}) {
        // Help sits after a valid option and before an unknown one. Output is expected to be
        // exactly HelpText with code 0, so help wins over '--bogus' instead of it being reported
        // as an error.
        const TCommandLine help = Parse({"--scale", "2", arg, "--bogus"});
        EXPECT_TRUE(help.Exit);
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_FALSE(help.ToError);
        EXPECT_EQ(help.Output, HelpText());
    }
    const TCommandLine version = Parse({"--version"});
    EXPECT_TRUE(version.Exit);
    EXPECT_EQ(version.ExitCode, 0);
    // rfind from position 0 can only match at the very start, so this checks that Output begins
    // with the program name and a space.
    EXPECT_EQ(version.Output.rfind("tarnwing ", 0), 0u);
}

TEST(CommandLine, HeadlessRunsTakeTheirSettings) {
    // Frames alone are enough to start a headless run; the remaining fields show their defaults:
    // lag 0.01 seconds, seed 1, autoplay off.
    const TCommandLine plain = Parse({"--headless", "--frames", "10"});
    ASSERT_FALSE(plain.Exit) << plain.Output;
    ASSERT_TRUE(plain.Options.Headless.has_value());
    EXPECT_EQ(plain.Options.Headless->Lag, 0.01);
    EXPECT_EQ(plain.Options.Headless->Seed, 1u);
    EXPECT_EQ(plain.Options.Headless->Frames, 10);
    EXPECT_FALSE(plain.Options.Headless->Autoplay);
    EXPECT_FALSE(Parse({}).Options.Headless.has_value());

    // Every headless option at once, in mixed order and in both spellings, with '--headless' not
    // first; options given before it still land in the headless block. The seed 4294967295 is the
    // upper edge that is accepted, and one more is rejected in the mistakes test.
    const TCommandLine all = Parse({"--lag=0.02", "--seed", "4294967295", "--script", "play.txt",
                                    "--headless", "--dump-every", "7", "--autoplay", "--mortal",
                                    "--difficulty", "3", "--games=20", "--config-dir", "settings here"});
    ASSERT_FALSE(all.Exit) << all.Output;
    const THeadlessOptions& run = *all.Options.Headless;
    EXPECT_EQ(run.Lag, 0.02);
    EXPECT_EQ(run.Seed, 4294967295u);
    EXPECT_EQ(run.Script, "play.txt");
    EXPECT_EQ(run.DumpEvery, 7);
    EXPECT_TRUE(run.Autoplay);
    EXPECT_EQ(run.Difficulty, 3);
    EXPECT_EQ(run.Games, 20);
    EXPECT_TRUE(run.Mortal);
    // No '--frames' was given, so Frames stays 0; here the headless requirement is met by the
    // script and autoplay.
    EXPECT_EQ(run.Frames, 0);
    EXPECT_EQ(all.Options.ConfigDir, "settings here");
    EXPECT_EQ(plain.Options.ConfigDir, "") << "no settings unless a folder is named";
    // Mortal stays false unless asked for, even with autoplay on.
    EXPECT_FALSE(Parse({"--headless", "--autoplay"}).Options.Headless->Mortal);

    const TCommandLine jittered =
        Parse({"--headless", "--frames", "5", "--lag-jitter", "0.004", "--record", "r.replay"});
    ASSERT_FALSE(jittered.Exit) << jittered.Output;
    EXPECT_EQ(jittered.Options.Headless->LagJitter, 0.004);
    EXPECT_EQ(jittered.Options.Record, "r.replay");
}

TEST(CommandLine, ReplaysAndStateLinesWorkInAWindowAndHeadless) {
    // In a window DumpEvery lands on Options itself; in a headless run the same flag fills
    // Headless->DumpEvery, as the last case here shows.
    const TCommandLine window = Parse({"--windowed", "--record=run.replay", "--dump-every", "25"});
    ASSERT_FALSE(window.Exit) << window.Output;
    EXPECT_FALSE(window.Options.Headless.has_value());
    EXPECT_EQ(window.Options.Record, "run.replay");
    EXPECT_EQ(window.Options.DumpEvery, 25);

    // '--force' is accepted only alongside '--replay', as the mistakes test confirms.
    const TCommandLine played = Parse({"--replay", "run.replay", "--force"});
    ASSERT_FALSE(played.Exit) << played.Output;
    EXPECT_FALSE(played.Options.Headless.has_value());
    EXPECT_TRUE(played.Options.Force);

    // Headless, the replay alone says when the run ends.
    const TCommandLine headless = Parse({"--headless", "--replay", "run.replay", "--dump-every", "3"});
    ASSERT_FALSE(headless.Exit) << headless.Output;
    EXPECT_EQ(headless.Options.Replay, "run.replay");
    EXPECT_EQ(headless.Options.Headless->DumpEvery, 3);
}

TEST(CommandLine, MistakesAreNamedAndEndWithCodeTwo) {
    // Named is a fragment searched for in Output, so a case checks only the part of the message
    // that sets it apart, such as the quoted bad value.
    struct Case {
        std::vector<const char*> Args;
        const char* Named;
    };
    // Boundaries traced by the cases: scale 1 to 8 (0 and 9 rejected), lag above 0 and at most 1,
    // frames above 0, seed at most 4294967295, difficulty 1 to 3. Combinations are checked as
    // well: headless-only options without '--headless', autoplay-only options without
    // '--autoplay', and a replay given together with record, autoplay or seed.
    const Case cases[] = {
        {{"--scale"}, "--scale needs a whole number"},
        {{"--scale", "0"}, "not '0'"},
        {{"--scale", "9"}, "not '9'"},
        {{"--scale", "2x"}, "not '2x'"},
        {{"--scale="}, "not ''"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--headless"}, "--headless needs --frames, --script, --autoplay or --replay"},
        {{"--headless", "--frames", "5", "--lag-jitter", "0"}, "--lag-jitter takes seconds above 0"},
        {{"--lag-jitter", "0.01"}, "--lag-jitter needs --headless"},
        {{"--force"}, "--force needs --replay"},
        {{"--replay", "a.replay", "--record", "b.replay"}, "leave out --record"},
        {{"--headless", "--replay", "a.replay", "--autoplay"}, "leave out --autoplay"},
        {{"--headless", "--replay", "a.replay", "--seed", "3"}, "--replay brings its own lags and seed"},
        {{"--record="}, "--record takes a file name, not ''"},
        {{"--headless", "--autoplay", "--windowed"}, "--headless has no window"},
        {{"--frames", "5"}, "--frames needs --headless"},
        {{"--autoplay"}, "--autoplay needs --headless"},
        {{"--headless", "--frames", "5", "--games", "2"}, "--games needs --autoplay"},
        {{"--headless", "--frames", "5", "--mortal"}, "--mortal needs --autoplay"},
        {{"--mortal", "--autoplay"}, "--mortal needs --headless"},
        {{"--headless", "--autoplay", "--difficulty", "4"}, "--difficulty takes 1, 2 or 3, not '4'"},
        {{"--headless", "--frames", "0"}, "--frames takes a whole number above 0, not '0'"},
        {{"--headless", "--frames", "-5"}, "not '-5'"},
        {{"--headless", "--frames", "5", "--lag", "0"}, "--lag takes seconds above 0 and at most 1, not '0'"},
        {{"--headless", "--frames", "5", "--lag", "nan"}, "not 'nan'"},
        {{"--headless", "--frames", "5", "--lag", "1.5"}, "not '1.5'"},
        {{"--headless", "--frames", "5", "--seed", "4294967296"}, "--seed takes a whole number from 0"},
        {{"--headless", "--frames", "5", "--dump-every"}, "--dump-every needs a whole number above 0"},
        {{"--headless", "--script="}, "--script takes a file name, not ''"},
        {{"--data", "no-such-folder"}, "--data takes a folder, not 'no-such-folder'"},
        {{"--data"}, "--data needs a folder"},
        {{"--config-dir"}, "--config-dir needs a folder"},
        {{"--config-dir="}, "--config-dir takes a folder, not ''"},
    };
    // Every listed mistake shares exit code 2 and sets ToError, whatever the option.
    for (const Case& c : cases) {
        const TCommandLine line = Parse(c.Args);
        EXPECT_TRUE(line.Exit);
        EXPECT_EQ(line.ExitCode, 2);
        EXPECT_TRUE(line.ToError);
        EXPECT_NE(line.Output.find(c.Named), std::string::npos) << line.Output;
    }
}

} // namespace
} // namespace tw
