/*
 * Gives field types their display names and value-text widths, and turns a String field's width
 * into and out of its stored name.
 */
#include "datastore/StrataformFormat.h"

#include "datastore/StrataformError.h"

#include <cstdio>

namespace tw {

const char* FieldTypeName(TDSFieldType type) {
    switch (type) {
    case TDSFieldType::Boolean:
        return "Boolean";
    case TDSFieldType::Byte:
        return "Byte";
    case TDSFieldType::ShortInt:
        return "ShortInt";
    case TDSFieldType::Word:
        return "Word";
    case TDSFieldType::SmallInt:
        return "SmallInt";
    case TDSFieldType::LongWord:
        return "LongWord";
    case TDSFieldType::Integer:
        return "Integer";
    case TDSFieldType::String:
        return "String";
    case TDSFieldType::RawData:
        return "RawData";
    }
    // Reached only for a code outside the enum, such as an unchecked byte cast to TDSFieldType.
    return "?";
}

// Widths fit the value texts in StrataformRecordText: 3 digits up to 255, 5 up to 65535, 10 up to
// 4294967295 or a sign and 9 digits, and 21 for a RawData descriptor (10 + 1 + 8 + 1 + 1).
uint8_t FixedValueWidth(TDSFieldType type) {
    switch (type) {
    case TDSFieldType::Boolean:
        return 1;
    case TDSFieldType::Byte:
    case TDSFieldType::ShortInt:
        return 3;
    case TDSFieldType::Word:
    case TDSFieldType::SmallInt:
        return 5;
    case TDSFieldType::LongWord:
    case TDSFieldType::Integer:
        return 10;
    case TDSFieldType::RawData:
        return 21;
    case TDSFieldType::String:
        return 0;
    }
    return 0;
}

std::string StringFieldStoredName(const std::string& name, uint8_t width) {
    char suffix[8];
    // Since width is at most 255, "%03u" gives exactly three digits: "Title" with 40 becomes
    // "Title(040".
    std::snprintf(suffix, sizeof suffix, "(%03u", static_cast<unsigned>(width));
    return name + suffix;
}

TStringFieldName SplitStringFieldName(const std::string& storedName) {
    const auto open = storedName.find('(');
    // Without a '(' the digits are empty, and the name is refused below.
    const std::string digits = open == std::string::npos ? "" : storedName.substr(open + 1, 3);
    // The width text stops at another '(', so "A(1(x" reads as width 1.
    const auto end = digits.find('(');
    const std::string widthText = digits.substr(0, end);
    unsigned width = 0;
    bool valid = !widthText.empty();
    for (char c : widthText) {
        valid = valid && c >= '0' && c <= '9';
        width = width * 10 + static_cast<unsigned>(c - '0');
    }
    // Three digits can reach 999, so widths above 255 are refused here; this also catches a name
    // with no '(', which never reaches the substr below.
    if (!valid || width > 255)
        throw EStrataformError("String field \"" + storedName + "\" has no width from 000 to 255");
    return {storedName.substr(0, open), static_cast<uint8_t>(width)};
}

} // namespace tw
