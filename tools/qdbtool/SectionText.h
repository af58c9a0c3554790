#pragma once
// The plain text files qdbtool writes beside unpacked data, made to be read and edited by hand:
//
//   # a comment
//   [section]
//   Key = value
//
// A value is a word or number as it stands (true, 64, clFuchsia, #FF00FF) or a text in double
// quotes with backslash escapes (\" \\ \n \r \t and \xHH for any byte). Blank lines and lines
// starting with # are skipped; anything else is a mistake, reported with its line number.

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// A mistake in a text file; the message starts with "line N: " where a line is to blame.
class ETextMistake : public std::runtime_error {
public:
    explicit ETextMistake(const std::string& message) : std::runtime_error(message) {}
};

struct TTextValue {
    std::string Key;
    std::string Value; // unquoted and unescaped
    bool Quoted = false;
    int Line = 0;
};

struct TTextSection {
    std::string Name;
    int Line = 0;
    std::vector<TTextValue> Values;
};

// Raises ETextMistake on a line that is none of the above, and on a value before the first
// section or a key given twice in one section.
std::vector<TTextSection> ParseSectionText(std::string_view text);

// The text in double quotes, every byte outside printable ASCII, the quote and the backslash
// escaped, so that it reads back exactly.
std::string QuotedText(std::string_view text);

// "# " and the text as one comment line: line breaks in it become spaces.
std::string CommentLine(std::string_view text);

// Reads the values of one section by key; a key read with the wrong kind of value or left
// unread (a misspelt one, say) raises ETextMistake naming its line.
class TSectionReader {
public:
    explicit TSectionReader(const TTextSection& section) : section_(section) {}

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    std::string Text(const std::string& key, const std::string& absent = {});
    int64_t Integer(const std::string& key, int64_t absent, int64_t low, int64_t high);
    bool Boolean(const std::string& key, bool absent);
    // A value as it stands, quoted or not (for values with their own syntax).
    const TTextValue* Raw(const std::string& key);
    // Raises ETextMistake for the first key no call above asked for.
    void Finish() const;

    [[noreturn]] void Mistake(const TTextValue& value, const std::string& what) const;

private:
    const TTextValue* Find(const std::string& key) const;

    const TTextSection& section_;
    std::set<std::string> read_;
};

} // namespace tw
