#include "ini.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int MaxLine = 200; // bytes a reader call may return, as libinih reads them
// libinih keeps a section's name, and the name a continued value goes to, in 50 bytes: what
// is longer reaches the handler cut, the same in both builds.
constexpr size_t MaxKeptName = 49;

// A blank as C's isspace has it (libinih's): a line that starts with any of them goes on the
// entry above, a '\r' or a form feed as much as a space.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line up to a ';' that follows a blank (an inline comment).
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 1; i < line.size(); ++i)
        if (line[i] == ';' && IsBlank(line[i - 1])) return line.substr(0, i);
    return line;
}

} // namespace

extern "C" int tw_ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user) {
    char buffer[MaxLine];
    std::string section;
    std::string previousName; // the entry a continued line adds to
    int lineNumber = 0;
    int firstError = 0;
    while (reader(buffer, MaxLine, stream)) {
        ++lineNumber;
        std::string_view raw(buffer, std::strlen(buffer));
        if (lineNumber == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
        const bool indented = !raw.empty() && IsBlank(raw.front());
        const std::string_view line = Trimmed(raw);
        bool good = true;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        } else if (indented && !previousName.empty()) {
            // As libinih: a continued value keeps a ';' after a blank.
            const std::string value(line);
            const std::string name = previousName.substr(0, MaxKeptName);
            good = handler(user, section.c_str(), name.c_str(), value.c_str()) != 0;
        } else if (line.front() == '[') {
            const size_t close = WithoutComment(line).find(']'); // a ']' in a comment does not count
            good = close != std::string_view::npos;
            // A section line without its ']' is a bad line, and the entry above goes on.
            if (good) {
                section = std::string(line.substr(1, close - 1).substr(0, MaxKeptName));
                previousName.clear();
            }
        } else {
            const std::string_view entry = WithoutComment(line);
            const size_t equals = entry.find_first_of("=:");
            good = equals != std::string_view::npos;
            if (good) {
                previousName = std::string(Trimmed(entry.substr(0, equals)));
                const std::string value(Trimmed(entry.substr(equals + 1)));
                good = handler(user, section.c_str(), previousName.c_str(), value.c_str()) != 0;
            }
        }
        if (!good && firstError == 0) firstError = lineNumber;
    }
    return firstError;
}
