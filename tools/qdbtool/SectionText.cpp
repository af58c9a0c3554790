/*
 * Parses and writes the hand-editable section text. ParseSectionText splits it into sections of
 * key/value pairs and unescapes quoted values. TSectionReader then takes typed values from one
 * section, recording each key it was asked for so that Finish can refuse the rest. QuotedText and
 * CommentLine are the writing side, producing values and comments that the parser reads back
 * unchanged. Every mistake is an ETextMistake whose message starts with the line number.
 */
#include "tools/qdbtool/SectionText.h"

#include <charconv>

namespace tw {

namespace {

// CR is trimmed too, so files with CRLF line ends parse like LF ones.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void Mistake(int line, const std::string& what) {
    throw ETextMistake("line " + std::to_string(line) + ": " + what);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text inside the quotes that open `value`; nothing but blanks may follow the closing one.
std::string Unquote(std::string_view value, int line) {
    std::string out;
    // Starts at 1 to skip the opening quote; a backslash as the last character breaks out and is
    // reported as a text with no closing quote.
    for (size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            // Blanks may follow the closing quote, anything else may not: "a" b is refused.
            if (!Trim(value.substr(i + 1)).empty()) Mistake(line, "text after the closing quote");
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == value.size()) break;
        switch (value[i]) {
        case '"':
        case '\\':
            out += value[i];
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x': {
            const int high = i + 1 < value.size() ? HexDigit(value[i + 1]) : -1;
            const int low = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
            if (high < 0 || low < 0) Mistake(line, "\\x needs two hexadecimal digits");
            // The two digits make one byte, high digit first; i then skips past both.
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            Mistake(line, std::string("unknown escape \\") + value[i]);
        }
    }
    Mistake(line, "the text has no closing quote");
}

} // namespace

std::vector<TTextSection> ParseSectionText(std::string_view text) {
    std::vector<TTextSection> sections;
    int line = 0;
    // Lines count from 1; a last line with no newline is still read, since end is npos there.
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view content = Trim(raw);
        // Only lines starting with # are comments; a # later on, as in #FF00FF, stays part of the
        // value.
        if (content.empty() || content.front() == '#') continue;
        if (content.front() == '[') {
            // The size test refuses [], so something must stand between the brackets; the name is
            // trimmed.
            if (content.back() != ']' || content.size() < 3) Mistake(line, "a section is written [name]");
            sections.push_back({std::string(Trim(content.substr(1, content.size() - 2))), line, {}});
            continue;
        }
        // Split at the first =, so a value may itself contain =.
        const size_t equals = content.find('=');
        if (equals == std::string_view::npos) Mistake(line, "expected [section] or Key = value");
        const std::string key(Trim(content.substr(0, equals)));
        if (key.empty()) Mistake(line, "the value has no key");
        if (sections.empty()) Mistake(line, key + " comes before the first [section]");
        TTextSection& section = sections.back();
        // Keys are compared exactly, letter case included, and only within the current section.
        for (const TTextValue& known : section.Values) {
            if (known.Key == key)
                Mistake(line, key + " is given twice in this section (first on line " +
                                  std::to_string(known.Line) + ")");
        }
        const std::string_view value = Trim(content.substr(equals + 1));
        const bool quoted = !value.empty() && value.front() == '"';
        // Quoted records which form was used, so typed readers can insist on one.
        section.Values.push_back({key, quoted ? Unquote(value, line) : std::string(value), quoted, line});
    }
    return sections;
}

std::string QuotedText(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string CommentLine(std::string_view text) {
    std::string line = "# ";
    for (const char c : text)
        line += c == '\n' || c == '\r' ? ' ' : c;
    return line + "\n";
}

const TTextValue* TSectionReader::Find(const std::string& key) const {
    for (const TTextValue& value : section_.Values) {
        if (value.Key == key) return &value;
    }
    return nullptr;
}

// Marks the key as read even when it is absent, so asking for an optional key is enough for
// Finish.
const TTextValue* TSectionReader::Raw(const std::string& key) {
    read_.insert(key);
    return Find(key);
}

void TSectionReader::Mistake(const TTextValue& value, const std::string& what) const {
    tw::Mistake(value.Line, value.Key + " " + what);
}

std::string TSectionReader::Text(const std::string& key, const std::string& absent) {
    const TTextValue* value = Raw(key);
    if (!value) return absent;
    if (!value->Quoted) Mistake(*value, "takes a text in double quotes");
    return value->Value;
}

int64_t TSectionReader::Integer(const std::string& key, int64_t absent, int64_t low, int64_t high) {
    const TTextValue* value = Raw(key);
    if (!value) return absent;
    int64_t number = 0;
    const std::string& text = value->Value;
    // from_chars takes no plus sign, so a leading + is skipped by hand; the whole text must then
    // parse and lie within low to high.
    const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), number);
    if (value->Quoted || text.empty() || error != std::errc() || end != text.data() + text.size() ||
        number < low || number > high)
        Mistake(*value, "takes a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return number;
}

bool TSectionReader::Boolean(const std::string& key, bool absent) {
    const TTextValue* value = Raw(key);
    if (!value) return absent;
    // Only lowercase, unquoted true and false count; True or "true" is a mistake.
    if (!value->Quoted && value->Value == "true") return true;
    if (!value->Quoted && value->Value == "false") return false;
    Mistake(*value, "takes true or false");
}

void TSectionReader::Finish() const {
    for (const TTextValue& value : section_.Values) {
        // Goes in section order, so the first unread key is the one named.
        if (!read_.contains(value.Key))
            tw::Mistake(value.Line, "[" + section_.Name + "] has no value " + value.Key);
    }
}

} // namespace tw
