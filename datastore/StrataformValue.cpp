/*
 * Converts a TDSValue held as a truth value, integer or text into each of those forms. Text
 * converts to a truth value or integer only when ParseInteger or the words true/false accept it,
 * and a value with none of the three converts to empty text but to no truth value or integer.
 * Failed conversions throw EStrataformError naming the value.
 */
#include "datastore/StrataformValue.h"

#include "datastore/StrataformError.h"

#include <charconv>

namespace tw {

namespace {

// word must be lower case; only the text's letters are lowered, so "TRUE" matches "true".
bool EqualsNoCase(const std::string& text, const char* word) {
    size_t i = 0;
    for (; i < text.size() && word[i]; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return i == text.size() && !word[i];
}

[[noreturn]] void CannotConvert(const TDSValue& value, const char* to) {
    throw EStrataformError(value.IsNull() ? std::string("Could not convert nothing to ") + to
                                          : "Could not convert \"" + value.AsText() + "\" to " + to);
}

} // namespace

bool ParseInteger(const std::string& text, int64_t& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // One leading '+' is skipped, because from_chars accepts only '-'.
    if (first != last && *first == '+') ++first;
    // Empty text, a lone "+" and a lone "-" are refused.
    if (first == last || (*first == '-' && first + 1 == last)) return false;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be a number in int64_t range; "12x" and overflowing digits fail.
    return error == std::errc() && end == last;
}

bool TDSValue::AsBoolean() const {
    if (const auto* b = std::get_if<bool>(&value_)) return *b;
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i != 0;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        // "True" and "FALSE" match in any case; other texts count as true when they are a non-zero
        // integer, so "2" is true.
        if (EqualsNoCase(*s, "true")) return true;
        if (EqualsNoCase(*s, "false")) return false;
        int64_t number = 0;
        if (ParseInteger(*s, number)) return number != 0;
    }
    CannotConvert(*this, "a truth value");
}

int64_t TDSValue::AsInteger() const {
    // A truth value counts as 1 or 0.
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<int64_t>(&value_)) return *i;
    if (const auto* s = std::get_if<std::string>(&value_)) {
        int64_t number = 0;
        if (ParseInteger(*s, number)) return number;
    }
    CannotConvert(*this, "an integer");
}

std::string TDSValue::AsText() const {
    // These words read back through AsBoolean, which ignores case.
    if (const auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
    if (const auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&value_)) return *s;
    // Only the null value gets here, giving empty text.
    return {};
}

} // namespace tw
