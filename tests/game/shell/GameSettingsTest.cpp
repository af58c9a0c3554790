// The settings file's text: what each kind of file gives the game and which lines it names as
// unusable, and that what the game writes reads back the same.

#include "game/shell/GameSettings.h"

#include "platform/KeyCodes.h"
#include "platform/PadButtons.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Line numbers in the order Problems lists them, so comparing with a case's BadLines checks the
// order as well.
std::vector<int32_t> LinesOf(const TSettingsRead& read) {
    std::vector<int32_t> lines;
    for (const TSettingsProblem& problem : read.Problems)
        lines.push_back(problem.Line);
    return lines;
}

// The bindings are a permutation: every action keeps a key and a button of its own.
void ExpectNoSharedBindings(const TControlBindings& controls, const std::string& what) {
    // Every pair of actions is compared once, for keys and for pad buttons alike.
    for (int a = 0; a < GameActionCount; ++a)
        for (int b = a + 1; b < GameActionCount; ++b) {
            EXPECT_NE(controls.Keys[a], controls.Keys[b]) << what << ": actions " << a << " and " << b;
            EXPECT_NE(controls.PadButtons[a], controls.PadButtons[b])
                << what << ": actions " << a << " and " << b;
        }
}

// Split in two so the \x7f escape does not take the E that follows into itself. The literal holds
// NUL bytes, so it is used with sizeof minus one rather than as a C string.
constexpr char kGarbage[] = "\x7f"
                            "ELF\x02\x01\x01\0\0\0[\xff\xfe]\n[volume]\nmusic = 7\0\n";

TEST(GameSettings, EachKindOfFileGivesItsGoodEntriesAndNamesItsBadLines) {
    const TGameSettings defaults;
    struct Case {
        const char* What;
        std::string Text;
        std::vector<int32_t> BadLines;
        // The cases' lambdas capture nothing, so each converts to this plain function pointer.
        void (*Expect)(const TGameSettings& got, const TGameSettings& defaults);
    };
    const Case cases[] = {
        {"a good file, hand-written: case, blanks and comments as a person types them",
         "; mine\n[Volume]\n  sound = 30\nmusic=0 ; quiet\n\n[keyboard]\nfire = left ctrl\njump=Space\n"
         "PAUSE = p\n[pad]\nfire = x\npause = back\n[window]\nfullscreen = No\nwidth = 1280\nheight=960\n",
         {},
         [](const TGameSettings& got, const TGameSettings&) {
             EXPECT_EQ(got.SoundVolume, 30);
             EXPECT_EQ(got.MusicVolume, 0);
             EXPECT_EQ(got.Controls.Keys[gaFire], kcLControl);
             EXPECT_EQ(got.Controls.Keys[gaJump], kcSpace);
             EXPECT_EQ(got.Controls.Keys[gaPause], kcP);
             EXPECT_EQ(got.Controls.Keys[gaLeft], kcLeft);
             EXPECT_EQ(got.Controls.PadButtons[gaFire], pbX);
             EXPECT_EQ(got.Controls.PadButtons[gaPause], pbBack);
             EXPECT_EQ(got.Window, (TWindowSettings{false, 1280, 960}));
         }},
        {"values out of range keep their defaults, the rest is read",
         "[volume]\nsound = 250\nmusic = 40\n[window]\nwidth = 99999\nheight = -1\nfullscreen = maybe\n"
         "[volume]\n",
         {2, 5, 6, 7},
         [](const TGameSettings& got, const TGameSettings& defaults) {
             EXPECT_EQ(got.SoundVolume, defaults.SoundVolume);
             EXPECT_EQ(got.MusicVolume, 40);
             EXPECT_EQ(got.Window, defaults.Window);
         }},
        {"unknown key and button names, actions, settings and sections",
         "[keyboard]\nfire = Fier\nshoot = C\n[pad]\njump = Z\n[volume]\nloudness = 3\n[colours]\nsky = "
         "blue\n"
         "[pad]\nfire = Y\n",
         {2, 3, 5, 7, 9},
         [](const TGameSettings& got, const TGameSettings& defaults) {
             EXPECT_EQ(got.Controls.Keys, defaults.Controls.Keys);
             EXPECT_EQ(got.Controls.PadButtons[gaFire], pbY) << "a section may come back";
         }},
        {"a key bound twice: the first line has it, the other keeps what it can",
         "[keyboard]\njump = X\nfire = X\n[pad]\nleft = A\nleft = B\n",
         {3, 6},
         [](const TGameSettings& got, const TGameSettings&) {
             EXPECT_EQ(got.Controls.Keys[gaJump], kcX);
             EXPECT_EQ(got.Controls.Keys[gaFire], kcZ) << "jump's old key went over to it";
             EXPECT_EQ(got.Controls.PadButtons[gaLeft], pbA);
             EXPECT_EQ(got.Controls.PadButtons[gaJump], pbDpadLeft);
         }},
        {"an empty file",
         "",
         {},
         [](const TGameSettings& got, const TGameSettings& defaults) { EXPECT_EQ(got, defaults); }},
        // The parser names the first line that is no entry at all; every bad value is named.
        {"binary garbage, NUL bytes and a line far beyond the parser's buffer",
         std::string(kGarbage, sizeof kGarbage - 1) + std::string(5000, 'x') + "\nsound = 9\n",
         {1, 3},
         [](const TGameSettings& got, const TGameSettings& defaults) {
             EXPECT_EQ(got.MusicVolume, defaults.MusicVolume) << "\"7?\" is no volume";
             EXPECT_EQ(got.SoundVolume, 9) << "the lines after the long one keep their numbers";
         }},
    };
    for (const Case& c : cases) {
        const TSettingsRead read = ParseSettings(c.Text);
        EXPECT_EQ(LinesOf(read), c.BadLines) << c.What;
        c.Expect(read.Settings, defaults);
        // Whatever the file, the bindings read must stay apart, and every problem named must carry
        // a text.
        ExpectNoSharedBindings(read.Settings.Controls, c.What);
        for (const TSettingsProblem& problem : read.Problems)
            EXPECT_FALSE(problem.What.empty()) << c.What << " line " << problem.Line;
    }
}

TEST(GameSettings, WhatTheGameWritesReadsBackTheSame) {
    TGameSettings settings;
    settings.SoundVolume = 0;
    settings.MusicVolume = 55;
    settings.Controls.BindKey(gaFire, kcNumpad4);
    settings.Controls.BindKey(gaUp, kcLeft); // Left goes over to up, left takes Up
    settings.Controls.BindPadButton(gaPause, pbTouchpad);
    settings.Window = {false, 1000, 700};
    const std::string text = WriteSettings(settings);
    EXPECT_EQ(text.rfind("# Tarnwing", 0), 0u) << "a comment says what the file is";
    const TSettingsRead read = ParseSettings(text);
    // The message, and with it front(), is built only when the expectation fails, that is only
    // when Problems has an entry.
    EXPECT_TRUE(read.Problems.empty()) << read.Problems.front().What;
    // The parsed settings must equal what was written, not merely come back without problems.
    EXPECT_EQ(read.Settings, settings);
}

} // namespace
} // namespace tw
