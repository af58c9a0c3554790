// Reads any bytes with the browser build's INI reader and with libinih, which it stands for
// there: both must give the same entries in the same order and the same first bad line. The
// handler refuses the entries whose value starts with '!', so that refused entries count as
// bad lines in both too.

#include <ini.h> // libinih

#include "fuzz/FuzzChecks.h"
#include "platform/web/ini/ini.h"
#undef ini_parse_stream

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using tw::fuzz::Check;

struct TSource {
    std::string_view Text;
    size_t At = 0;
};

// fgets over the bytes: a line and its '\n', or as much of it as the buffer holds.
char* ReadLine(char* buffer, int size, void* stream) {
    auto& source = *static_cast<TSource*>(stream);
    if (source.At >= source.Text.size() || size < 2) return nullptr;
    size_t length = 0;
    while (source.At < source.Text.size() && length < static_cast<size_t>(size) - 1) {
        const char c = source.Text[source.At++];
        buffer[length++] = c;
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return buffer;
}

struct TRead {
    int Result = 0;
    std::string Entries; // "section\x1Fname\x1Fvalue\x1E" each
};

int Keep(void* user, const char* section, const char* name, const char* value) {
    std::string& entries = static_cast<TRead*>(user)->Entries;
    entries.append(section).append(1, '\x1F').append(name).append(1, '\x1F').append(value).append(1, '\x1E');
    return value[0] == '!' ? 0 : 1;
}

TRead Read(std::string_view text, int (*parse)(ini_reader, void*, ini_handler, void*)) {
    TRead read;
    TSource source{text};
    read.Result = parse(&ReadLine, &source, &Keep, &read);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TRead ours = Read(text, &tw_ini_parse_stream);
    const TRead theirs = Read(text, &ini_parse_stream);
    Check(ours.Result >= 0 && ours.Result <= static_cast<int>(size));
    Check(ours.Result == theirs.Result);
    Check(ours.Entries == theirs.Entries);
    return 0;
}
