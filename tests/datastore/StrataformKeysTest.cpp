/*
 * Tests the byte scramble used by the data-store format, and the width suffix that string field
 * names carry. The scramble adds key byte k to each byte, where k runs over a period one longer
 * than the key, and the extra slot adds nothing. Unscramble must undo this for all 256 byte
 * values. The name checks cover the suffix's digits, trailing text and refused forms.
 */
#include "datastore/StrataformKeys.h"

#include "datastore/StrataformFormat.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(StrataformKeys, KeyCycleEndsWithAZeroByteThatLeavesItsPositionUnchanged) {
    for (TScrambleKey key : {HeaderKey(), PassCodeKey()}) {
        const size_t period = key.size() + 1;
        const std::string text(3 * period, 'A');
        const std::string scrambled = Scramble(text, key);
        for (size_t i = 0; i < text.size(); ++i) {
            // With PassCodeKey's sixteen bytes the period is 17: bytes 16 and 33 stay as they are,
            // and byte 17 uses key byte 0 again.
            const size_t k = i % period;
            const auto keyByte = static_cast<uint8_t>(k < key.size() ? key[k] : 0);
            EXPECT_EQ(static_cast<uint8_t>(scrambled[i]), static_cast<uint8_t>('A' + keyByte))
                << "byte " << i;
        }
        // The (m+1)-th byte of every period is stored as it is.
        EXPECT_EQ(scrambled[key.size()], 'A');
        EXPECT_EQ(scrambled[2 * period - 1], 'A');
    }
}

TEST(StrataformKeys, HeaderKeyIsMorvenicAndPassCodeKeyHasSixteenBytes) {
    EXPECT_EQ(std::string(HeaderKey().begin(), HeaderKey().end()), "Morvenic");
    EXPECT_EQ(PassCodeKey().size(), 16u);
}

TEST(StrataformKeys, UnscrambleUndoesScrambleForEveryByteValue) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    for (TScrambleKey key : {HeaderKey(), PassCodeKey()})
        EXPECT_EQ(Unscramble(Scramble(all, key), key), all);
}

TEST(StrataformFormat, StringFieldWidthRidesOnTheName) {
    EXPECT_EQ(StringFieldStoredName("FileName", 32), "FileName(032");
    struct Case {
        const char* Stored;
        const char* Name;
        int Width;
    };
    // The digits after the opening bracket give the width, and anything after them, such as ")" or
    // "xyz", does not count.
    for (const Case& c : {Case{"FileName(032", "FileName", 32}, Case{"A(255)", "A", 255},
                          Case{"B(000xyz", "B", 0}, Case{"C(7", "C", 7}}) {
        const auto split = SplitStringFieldName(c.Stored);
        EXPECT_EQ(split.Name, c.Name) << c.Stored;
        EXPECT_EQ(split.Width, c.Width) << c.Stored;
    }
    // These are refused: no bracket, no digits, a width over 255, a hex form and a minus sign.
    for (const char* bad : {"NoWidth", "D(", "E(256", "F(0x1", "G(-12"})
        EXPECT_THROW(SplitStringFieldName(bad), std::exception) << bad;
}

} // namespace
} // namespace tw
