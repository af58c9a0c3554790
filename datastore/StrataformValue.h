#pragma once
// The loosely typed value that fields are set from and read into: nothing, a truth value, an
// integer or a text, with the conversions a field needs. A failed conversion raises
// EStrataformError.

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace tw {

class TDSValue {
public:
    TDSValue() = default;
    TDSValue(bool value) : value_(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && (sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>)) TDSValue(T value)
        : value_(static_cast<int64_t>(value)) {}
    TDSValue(std::string value) : value_(std::move(value)) {}
    TDSValue(const char* value) : value_(std::string(value)) {}
    TDSValue(double) = delete; // no field holds a fraction

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBoolean() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }

    // Texts "true"/"false" (any case) and integer texts convert to a truth value; integers
    // are true when not 0.
    bool AsBoolean() const;
    // Truth values are 1 and 0; texts must be a decimal integer with an optional sign.
    int64_t AsInteger() const;
    // Truth values read "True" and "False", integers in decimal, nothing as "".
    std::string AsText() const;

    bool operator==(const TDSValue&) const = default;

private:
    std::variant<std::monostate, bool, int64_t, std::string> value_;
};

// Parses a whole text as a decimal integer with an optional sign; false when it is not one
// or does not fit in 64 bits.
bool ParseInteger(const std::string& text, int64_t& value);

} // namespace tw
