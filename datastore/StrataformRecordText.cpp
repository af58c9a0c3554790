/*
 * Builds and reads record texts, which are fixed-width value texts each closed by FieldSeparator.
 * Signed types are stored with a bias so that text order matches numeric order, and RawData values
 * are stored as block descriptors. ValueAt and ReplaceValueAt find a value by counting separators,
 * and the case-free comparison orders texts by lower-cased bytes.
 */
#include "datastore/StrataformRecordText.h"

#include "datastore/StrataformError.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tw {

namespace {

std::string ZeroPadded(uint64_t value, int width) {
    char text[24];
    // Pads with zeros to the width, but never cuts: 7 in width 3 is "007".
    std::snprintf(text, sizeof text, "%0*llu", width, static_cast<unsigned long long>(value));
    return text;
}

// Negative numbers keep their sign in front of the zeros: -5 in width 10 is "-000000005".
std::string SignedZeroPadded(int64_t value, int width) {
    char text[24];
    // The sign counts toward the width, as in printf.
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// Integers of the 8- and 16-bit types are taken as 32-bit integers before their bits are cut.
int64_t AsInt32(const TDSValue& value) {
    // The range is checked before the caller cuts the bits, so 300 passes for a Byte but 2^40 is
    // refused.
    const int64_t number = value.AsInteger();
    if (number < INT32_MIN || number > INT32_MAX)
        throw EStrataformError("Value " + std::to_string(number) + " is out of the 32-bit integer range");
    return number;
}

uint64_t Biased(int64_t value, int64_t bias, int64_t modulus) {
    // C++ % can be negative, so the second modulo keeps the result in [0, modulus): ShortInt -5
    // gives (123 + 256) % 256 = 123, -128 gives 0 and 127 gives 255.
    return static_cast<uint64_t>(((value + bias) % modulus + modulus) % modulus);
}

int64_t NumberOf(std::string_view text) {
    int64_t number = 0;
    if (!ParseInteger(std::string(text), number))
        throw EStrataformError("\"" + std::string(text) + "\" is not a valid integer value");
    return number;
}

// Only ASCII letters are lowered; bytes from 0x80 up are unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

[[noreturn]] void NoValueAt(size_t position) {
    throw EStrataformError("The record has no value at position " + std::to_string(position));
}

// [begin, end) of the value at a position.
std::pair<size_t, size_t> ValueBounds(std::string_view record, size_t position) {
    // Each value must be closed by its own separator, so a last value without a trailing 0xFF
    // counts as missing. In "T\xFF007\xFF", position 1 gives the bounds [2, 5), which is "007".
    size_t begin = 0;
    for (size_t p = 0; p < position; ++p) {
        const size_t separator = record.find(FieldSeparator, begin);
        if (separator == std::string_view::npos) NoValueAt(position);
        begin = separator + 1;
    }
    const size_t end = record.find(FieldSeparator, begin);
    if (end == std::string_view::npos) NoValueAt(position);
    return {begin, end};
}

} // namespace

std::string NewValueText(const TDSField& field) {
    switch (field.Type) {
    case TDSFieldType::Boolean:
        return "0";
    case TDSFieldType::ShortInt:
        // "128" and "32768" are the biased texts of 0, so a new signed field reads back as 0.
        return "128";
    case TDSFieldType::SmallInt:
        return "32768";
    case TDSFieldType::String:
        return std::string(field.Width, ' ');
    case TDSFieldType::RawData:
        // The default descriptor is "0000000000$00000000$T": an empty owned block.
        return DescriptorText({});
    default:
        // The other numeric types start as all zeros at their fixed width, such as "000" for Byte.
        return std::string(FixedValueWidth(field.Type), '0');
    }
}

std::string ValueText(const TDSField& field, const TDSValue& value) {
    switch (field.Type) {
    case TDSFieldType::Boolean:
        return value.AsBoolean() ? "T" : "F";
    case TDSFieldType::Byte:
        // Only the low bits are kept: Byte 300 becomes 44, "044", and Word 70000 becomes 4464,
        // "04464".
        return ZeroPadded(static_cast<uint8_t>(AsInt32(value)), 3);
    case TDSFieldType::ShortInt:
        return ZeroPadded(Biased(AsInt32(value), 128, 256), 3);
    case TDSFieldType::Word:
        return ZeroPadded(static_cast<uint16_t>(AsInt32(value)), 5);
    case TDSFieldType::SmallInt:
        return ZeroPadded(Biased(AsInt32(value), 32768, 65536), 5);
    // The file holds 4 bytes for both, so a wider value keeps its low 32 bits.
    case TDSFieldType::LongWord:
        // These two skip AsInt32's range check and just keep the low 32 bits.
        return ZeroPadded(static_cast<uint32_t>(value.AsInteger()), 10);
    case TDSFieldType::Integer:
        return SignedZeroPadded(static_cast<int32_t>(value.AsInteger()), 10);
    case TDSFieldType::String: {
        std::string text = value.AsText();
        // The value is padded with spaces or cut to the width; ValueOf trims trailing spaces, so a
        // value's own trailing spaces do not come back.
        text.resize(field.Width, ' ');
        return text;
    }
    case TDSFieldType::RawData:
        break;
    }
    throw EStrataformError("A RawData field takes no value text");
}

TDSValue ValueOf(const TDSField& field, std::string_view text) {
    switch (field.Type) {
    case TDSFieldType::Boolean:
        // Only "T" reads as true; the new-record text "0" and "F" both read as false.
        return text == "T";
    case TDSFieldType::Byte:
        return static_cast<uint8_t>(NumberOf(text));
    case TDSFieldType::ShortInt:
        // Removes the bias: "123" gives -5 and "000" gives -128.
        return static_cast<int8_t>(NumberOf(text) - 128);
    case TDSFieldType::Word:
        return static_cast<uint16_t>(NumberOf(text));
    case TDSFieldType::SmallInt:
        return static_cast<int16_t>(NumberOf(text) - 32768);
    case TDSFieldType::LongWord:
        return static_cast<uint32_t>(NumberOf(text));
    case TDSFieldType::Integer:
        return static_cast<int32_t>(NumberOf(text));
    case TDSFieldType::String: {
        const size_t end = text.find_last_not_of(' ');
        // A text of only spaces gives an empty string.
        return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    case TDSFieldType::RawData:
        // The descriptor text is returned as it is; ParseDescriptor splits it.
        return std::string(text);
    }
    return {};
}

std::string_view ValueAt(std::string_view record, size_t position) {
    const auto [begin, end] = ValueBounds(record, position);
    return record.substr(begin, end - begin);
}

void ReplaceValueAt(std::string& record, size_t position, std::string_view text) {
    const auto [begin, end] = ValueBounds(record, position);
    // The new text may differ in length from the old one; the record simply grows or shrinks,
    // since no width is enforced here.
    record.replace(begin, end - begin, text);
}

std::string DescriptorText(const TDSBlockDescriptor& descriptor) {
    char text[32];
    // For example, size 5, reference 0x1A and owned give "0000000005$0000001A$T", which is 21
    // characters.
    std::snprintf(text, sizeof text, "%010u$%08X$%c", static_cast<unsigned>(descriptor.Size),
                  static_cast<unsigned>(descriptor.Reference), descriptor.Owned ? 'T' : 'F');
    return text;
}

// Needs two '$'. The size must be decimal and the reference hexadecimal, each filling its whole
// part (an empty part fails from_chars). Any ending other than exactly "T" reads as not owned.
TDSBlockDescriptor ParseDescriptor(std::string_view text) {
    const size_t first = text.find('$');
    const size_t second = first == std::string_view::npos ? first : text.find('$', first + 1);
    uint32_t size = 0;
    uint32_t reference = 0;
    const auto sizeText = text.substr(0, first);
    const auto referenceText =
        second == std::string_view::npos ? std::string_view() : text.substr(first + 1, second - first - 1);
    const auto sizeRead = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    const auto referenceRead =
        std::from_chars(referenceText.data(), referenceText.data() + referenceText.size(), reference, 16);
    if (second == std::string_view::npos || sizeRead.ec != std::errc() ||
        sizeRead.ptr != sizeText.data() + sizeText.size() || referenceRead.ec != std::errc() ||
        referenceRead.ptr != referenceText.data() + referenceText.size())
        throw EStrataformError("\"" + std::string(text) + "\" is not a RawData descriptor");
    return {size, reference, text.substr(second + 1) == "T"};
}

int CompareTextNoCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<uint8_t>(Lower(a[i]));
        const auto y = static_cast<uint8_t>(Lower(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter sorts first: "ab" comes before "abc",
    // and "abc" before "ABD".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualTextNoCase(std::string_view a, std::string_view b) {
    return CompareTextNoCase(a, b) == 0;
}

} // namespace tw
