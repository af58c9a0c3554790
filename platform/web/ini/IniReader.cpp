#include "ini.h"

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int MaxLine = 200; // bytes a reader call may return, as libinih reads them

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The line up to a ';' that follows a blank (an inline comment).
std::string_view WithoutComment(std::string_view line) {
    for (size_t i = 1; i < line.size(); ++i)
        if (line[i] == ';' && (line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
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
        const bool indented = !raw.empty() && (raw.front() == ' ' || raw.front() == '\t');
        const std::string_view line = Trimmed(raw);
        bool good = true;
        if (line.empty() || line.front() == ';' || line.front() == '#') {
            continue;
        } else if (indented && !previousName.empty()) {
            const std::string value(Trimmed(WithoutComment(line)));
            good = handler(user, section.c_str(), previousName.c_str(), value.c_str()) != 0;
        } else if (line.front() == '[') {
            const size_t close = line.find(']');
            good = close != std::string_view::npos;
            if (good) section = std::string(line.substr(1, close - 1));
            previousName.clear();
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
