#pragma once
// What the Strataform file layout fixes: the magic texts, the verification text, the field
// types with the bytes they take in a record, and how a String field's width rides on its name.

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

inline constexpr std::string_view DatabaseMagic = "2000_Morvenic Softwares_Strataform_2.0_database file";
inline constexpr std::string_view TableMagic = "2000_Morvenic Softwares_Strataform_2.0_table file";
inline constexpr std::string_view VerificationText = "ApplesAndPearsMakeAFineDessertForTheWholeBus";

// Offset of the table magic inside a table image (after the 4-byte image size).
inline constexpr uint32_t TableMagicOffset = 4;

// Separates the value texts of a record text.
inline constexpr char FieldSeparator = '\xFF';

// Field type codes as stored in a field definition.
enum class TDSFieldType : uint8_t {
    Boolean = 0,
    Byte = 1,
    ShortInt = 2,
    Word = 3,
    SmallInt = 4,
    LongWord = 5,
    Integer = 6,
    String = 7,
    RawData = 8,
};

inline constexpr uint8_t FieldTypeCount = 9;

constexpr bool IsValidFieldType(uint8_t code) {
    return code < FieldTypeCount;
}

// One field definition. Width is the number of characters of the field's value text.
struct TDSField {
    std::string Name;
    TDSFieldType Type = TDSFieldType::Boolean;
    uint8_t Width = 0;

    bool operator==(const TDSField&) const = default;
};

const char* FieldTypeName(TDSFieldType type);

// Width of the value text of every type but String, whose width is declared per field.
uint8_t FixedValueWidth(TDSFieldType type);

// A String field is stored under "Name(www" with its width as three decimal digits.
std::string StringFieldStoredName(const std::string& name, uint8_t width);

// Splits a stored String field name into the name proper (everything before the first "(")
// and the width (the number in the first three characters after it; what follows them is
// ignored). Throws EStrataformError when there is no width or it is not a number 0 to 255.
struct TStringFieldName {
    std::string Name;
    uint8_t Width = 0;
};
TStringFieldName SplitStringFieldName(const std::string& storedName);

} // namespace tw
