/*
 * Parses by recursive descent over one string with a shared cursor `at` that each helper moves
 * past what it consumed, and Parse then demands that nothing but whitespace remains. Every value
 * is one TJson holding a kind plus a field for each kind. An object keeps its names and values in
 * two parallel vectors, so lookups are linear and keep the line's order. Accessors check the kind
 * first and throw on a mismatch, so a chain of At calls fails the test loudly instead of yielding
 * a default.
 */
#pragma once
// Test support: reads one JSON line of the game's state into a tree that a test walks by name,
//   json.At("player").At("lives").Number()
// Only what JSON is: objects, arrays, strings, numbers, true, false and null. A malformed line
// throws, which fails the test that read it.

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tw::test {

class TJson {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    static TJson Parse(const std::string& text) {
        size_t at = 0;
        TJson value = ParseValue(text, at);
        SkipSpace(text, at);
        if (at != text.size()) throw std::runtime_error("text after the JSON value: " + text);
        return value;
    }

    Kind Type() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool Bool() const { return Expect(Kind::Bool).bool_; }
    double Number() const { return Expect(Kind::Number).number_; }
    const std::string& String() const { return Expect(Kind::String).string_; }
    const std::vector<TJson>& Items() const { return Expect(Kind::Array).items_; }
    // Field names in the order they stand.
    const std::vector<std::string>& Names() const { return Expect(Kind::Object).names_; }
    // Returns the first field with this name, so with a duplicated name the later value is never
    // reached; a missing name throws, and Has is the way to probe without throwing.
    const TJson& At(const std::string& name) const {
        const TJson& object = Expect(Kind::Object);
        for (size_t i = 0; i < object.names_.size(); ++i)
            if (object.names_[i] == name) return object.items_[i];
        throw std::runtime_error("no field " + name);
    }
    bool Has(const std::string& name) const {
        const TJson& object = Expect(Kind::Object);
        for (const std::string& n : object.names_)
            if (n == name) return true;
        return false;
    }

private:
    // Returns *this so that each accessor can check the kind and read its member in one
    // expression.
    const TJson& Expect(Kind kind) const {
        if (kind_ != kind) throw std::runtime_error("JSON value of another kind");
        return *this;
    }

    static void SkipSpace(const std::string& text, size_t& at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }

    static void Take(const std::string& text, size_t& at, char c) {
        SkipSpace(text, at);
        if (at >= text.size() || text[at] != c) throw std::runtime_error(std::string("expected ") + c);
        ++at;
    }

    // Skips no space of its own, since ParseValue already has, and compares only the word's
    // length, so "trueish" takes "true" and the leftover "ish" then fails as trailing text or as a
    // missing comma or bracket.
    static bool TakeWord(const std::string& text, size_t& at, const char* word) {
        const std::string w(word);
        if (text.compare(at, w.size(), w) != 0) return false;
        at += w.size();
        return true;
    }

    static std::string ParseString(const std::string& text, size_t& at) {
        Take(text, at, '"');
        std::string out;
        while (at < text.size() && text[at] != '"') {
            char c = text[at++];
            if (static_cast<unsigned char>(c) < 0x20)
                throw std::runtime_error("raw control character in a string");
            if (c == '\\') {
                // A backslash at the very end stops the loop, and the closing Take then throws
                // because no quote is left.
                if (at >= text.size()) break;
                const char e = text[at++];
                if (e == 'u') {
                    const long code = std::strtol(text.substr(at, 4).c_str(), nullptr, 16);
                    at += 4;
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else { // two UTF-8 bytes are enough for the game's Latin-1 texts
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    continue;
                }
                // A simple escape maps by position: the k-th character of `from` becomes the k-th
                // of `to`, so \n becomes a newline and \/ becomes a slash.
                const std::string from = "\"\\/bfnrt", to = "\"\\/\b\f\n\r\t";
                const size_t k = from.find(e);
                if (k == std::string::npos) throw std::runtime_error("bad escape");
                c = to[k];
            }
            out += c;
        }
        Take(text, at, '"');
        return out;
    }

    static TJson ParseValue(const std::string& text, size_t& at) {
        SkipSpace(text, at);
        if (at >= text.size()) throw std::runtime_error("a JSON value is missing");
        TJson value;
        const char c = text[at];
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            value.kind_ = object ? Kind::Object : Kind::Array;
            ++at;
            SkipSpace(text, at);
            // An empty {} or [] returns at once. Otherwise each pass reads one member, and a comma
            // asks for another. After a trailing comma, the closing bracket reaches ParseString or
            // ParseValue and throws there.
            if (at < text.size() && text[at] == (object ? '}' : ']')) {
                ++at;
                return value;
            }
            for (;;) {
                if (object) {
                    value.names_.push_back(ParseString(text, at));
                    Take(text, at, ':');
                }
                value.items_.push_back(ParseValue(text, at));
                SkipSpace(text, at);
                if (at < text.size() && text[at] == ',') {
                    ++at;
                    continue;
                }
                Take(text, at, object ? '}' : ']');
                return value;
            }
        }
        if (c == '"') {
            value.kind_ = Kind::String;
            value.string_ = ParseString(text, at);
        } else if (TakeWord(text, at, "true")) {
            value.kind_ = Kind::Bool;
            value.bool_ = true;
        } else if (TakeWord(text, at, "false")) {
            value.kind_ = Kind::Bool;
        } else if (TakeWord(text, at, "null")) {
            value.kind_ = Kind::Null;
        } else {
            // strtod reads as much of a number as it can from here and sets `end` where it
            // stopped; if it read nothing, the text at `at` is no JSON value.
            char* end = nullptr;
            value.kind_ = Kind::Number;
            value.number_ = std::strtod(text.c_str() + at, &end);
            if (end == text.c_str() + at)
                throw std::runtime_error("not a JSON value at " + text.substr(at, 20));
            at = static_cast<size_t>(end - text.c_str());
        }
        return value;
    }

    // Only the field that matches kind_ carries meaning, and a default-built TJson is null.
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<std::string> names_;
    std::vector<TJson> items_;
};

} // namespace tw::test
