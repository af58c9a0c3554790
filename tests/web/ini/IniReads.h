#pragma once
// A text read with an INI reader of libinih's interface (the browser build's, or libinih
// itself), for the test and the fuzz target that hold the two side by side.

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tw::ini_reads {

struct TRead {
    int Result = 0;                   // the reader's: 0, or the first bad line
    std::vector<std::string> Entries; // "section\x1Fname\x1Fvalue", in the order they came
    bool operator==(const TRead&) const = default;
};

using TLineReader = char* (*)(char* str, int num, void* stream);
using THandler = int (*)(void* user, const char* section, const char* name, const char* value);
using TParse = int (*)(TLineReader reader, void* stream, THandler handler, void* user);

// The entries the handler refuses (they count as bad lines); none when null.
using TRefused = bool (*)(const char* name, const char* value);

namespace detail {

struct TSource {
    std::string_view Text;
    size_t At = 0;
};

// fgets over the text: a line and its '\n', or as much of it as the buffer holds.
inline char* ReadLine(char* buffer, int size, void* stream) {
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

struct TUser {
    TRead* Read;
    TRefused Refused;
};

inline int Keep(void* self, const char* section, const char* name, const char* value) {
    auto& user = *static_cast<TUser*>(self);
    user.Read->Entries.push_back(std::string(section) + '\x1F' + name + '\x1F' + value);
    return user.Refused && user.Refused(name, value) ? 0 : 1;
}

} // namespace detail

inline TRead Read(std::string_view text, TParse parse, TRefused refused = nullptr) {
    TRead read;
    detail::TSource source{text};
    detail::TUser user{&read, refused};
    read.Result = parse(&detail::ReadLine, &source, &detail::Keep, &user);
    return read;
}

} // namespace tw::ini_reads
