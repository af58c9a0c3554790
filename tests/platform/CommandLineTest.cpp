#include "platform/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace tw {
namespace {

TCommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarnwing");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ScaleOpensAWindowOfThatSize) {
    struct Case {
        std::vector<const char*> Args;
        bool Windowed;
        int32_t Scale;
    };
    const Case cases[] = {
        {{}, false, 1},
        {{"--windowed"}, true, 1},
        {{"--scale", "3"}, true, 3},
        {{"--scale=2"}, true, 2},
        {{"--scale", "8", "--windowed"}, true, 8},
    };
    for (const Case& c : cases) {
        const TCommandLine line = Parse(c.Args);
        EXPECT_FALSE(line.Exit) << line.Output;
        EXPECT_EQ(line.Options.Windowed, c.Windowed);
        EXPECT_EQ(line.Options.Scale, c.Scale);
    }
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
    for (const char* arg : {"--help", "-h"}) {
        const TCommandLine help = Parse({"--scale", "2", arg, "--bogus"});
        EXPECT_TRUE(help.Exit);
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_FALSE(help.ToError);
        EXPECT_EQ(help.Output, HelpText());
    }
    const TCommandLine version = Parse({"--version"});
    EXPECT_TRUE(version.Exit);
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Output.rfind("tarnwing ", 0), 0u);
}

TEST(CommandLine, MistakesAreNamedAndEndWithCodeTwo) {
    struct Case {
        std::vector<const char*> Args;
        const char* Named;
    };
    const Case cases[] = {
        {{"--scale"}, "--scale needs a number"},
        {{"--scale", "0"}, "not '0'"},
        {{"--scale", "9"}, "not '9'"},
        {{"--scale", "2x"}, "not '2x'"},
        {{"--scale="}, "not ''"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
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
