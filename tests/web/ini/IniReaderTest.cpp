// The browser build's INI reader gives what libinih gives: the same entries in the same order
// and the same first bad line, for the settings files of the fuzz corpus and for each rule of
// the format.

#include <ini.h> // libinih

#include "platform/web/ini/ini.h"
#undef ini_parse_stream
#include "tests/web/ini/IniReads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using tw::ini_reads::Read;

bool RefuseB(const char* name, const char*) {
    return std::strcmp(name, "b") == 0;
}

void ExpectSame(const std::string& text, bool refuseB = false) {
    const tw::ini_reads::TRefused refused = refuseB ? &RefuseB : nullptr;
    EXPECT_EQ(Read(text, &tw_ini_parse_stream, refused), Read(text, &ini_parse_stream, refused)) << text;
}

TEST(WebIniReader, ReadsEachRuleAsLibinihDoes) {
    const char* cases[] = {
        "",
        "a=1\n",                                     // an entry before any section
        "[volume]\nsound = 80\nmusic=70\n",          // sections and blanks around the '='
        "[window]\nwidth : 800\n",                   // name: value
        "; comment\n# comment\n\n[a]\nb=c\n",        // comments and empty lines
        "[a]\nb = c ; note\nd = e;f\n",              // a ';' after a blank ends the value
        "\xEF\xBB\xBF[a]\nb=c\n",                    // a byte order mark
        "[a]\r\nb = c\r\n",                          // Windows line ends
        "[a\nb=c\n",                                 // a section without its ']'
        "[a] after\nb=c\n",                          // text after the ']'
        "[a]\nno value here\nb=c\nalso wrong\n",     // lines neither, first one counted
        "[a]\n=empty name\nb=\n",                    // empty names and values
        "[a]\nb=first\n  more\n\tand more\n",        // a value going on below
        "  b = indented\n[x]\n",                     // an indented first line
        "[a]\nb=x=y:z\n",                            // the first '=' or ':' splits
        "[A B]\nName With Blanks = Value With Blanks\n",
        "[a]\nb=c\n\r more\n\fand more\n",           // any blank starts a line going on
        "[a]\nb=c\n  more ; no comment\n",           // a line going on keeps its ';'
        "[a]\nb=c\n[broken\n  more\n",              // a bad section line ends no entry
        "[a ;b]\nc=d\n",                           // a ']' in a comment
        "[a]\nb\f= c\f; note\n",                    // a comment after a form feed
    };
    for (const char* text : cases)
        ExpectSame(text);
    ExpectSame(std::string("[a]\nb=") + std::string(400, 'v') + "\nc=d\n"); // a line past the buffer
    ExpectSame("[" + std::string(60, 's') + "]\n" + std::string(60, 'n') + "=v\n  more\n"); // long names
    ExpectSame("[a]\na=1\nb=2\nc=3\nb=4\n", true);                         // entries the handler refuses
}

TEST(WebIniReader, ReadsTheSettingsCorpusAsLibinihDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TW_SETTINGS_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ExpectSame(text.str());
        ++files;
    }
    EXPECT_GT(files, 0);
}

} // namespace
