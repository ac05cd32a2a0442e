// The Windows-1251 codec: every assigned byte has one Unicode form and back,
// and a fault is reported at its byte offset, which the bank tool turns into
// a column.

#include "runtime/cp1251.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The offset of the CodecError `action` raises, or -1 for none.
long long faultOffset(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rtl::CodecError& e) {
        return static_cast<long long>(e.offset());
    }
    return -1;
}

}  // namespace

TEST(Cp1251, KnownCharactersBothWays)
{
    const struct {
        const char* cp1251;
        const char* utf8;
    } cases[] = {
        {"", ""},
        {"Abc 09*#", "Abc 09*#"},
        {"\xC0\xC1\xDF\xE0\xFF", "АБЯая"},
        {"\xA8\xB8", "Ёё"},
        {"\xB9 \x88 \xB0 \x96 \x97 \xAB\xBB", "№ € ° – — «»"},
        {"\x80\x81\xA1\xA2\xB3\xBA", "ЂЃЎўіє"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::cp1251ToUtf8(c.cp1251), c.utf8) << c.utf8;
        EXPECT_EQ(rtl::utf8ToCp1251(c.utf8), c.cp1251) << c.utf8;
    }
    EXPECT_EQ(rtl::cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1251, EveryAssignedByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 1; b < 256; ++b)
        if (b != 0x98)
            all += static_cast<char>(b);
    const std::string utf8 = rtl::cp1251ToUtf8(all);
    EXPECT_EQ(rtl::utf8ToCp1251(utf8), all);
    // Only ASCII stays one byte long: 127 of them, 128 characters of two or
    // three bytes.
    EXPECT_GT(utf8.size(), all.size() + 128);
}

TEST(Cp1251, FaultsAreReportedAtTheirByteOffset)
{
    const struct {
        const char* what;
        std::function<void()> action;
        long long offset;
    } cases[] = {
        {"0x98, the unassigned byte", [] { rtl::cp1251ToUtf8("ab\x98" "cd"); }, 2},
        {"U+0098, its control character", [] { rtl::utf8ToCp1251("ab\xC2\x98"); }, 2},
        {"a Latin letter with an accent", [] { rtl::utf8ToCp1251("Привет é"); }, 13},
        {"a CJK character", [] { rtl::utf8ToCp1251("я日"); }, 2},
        {"a character outside the BMP", [] { rtl::utf8ToCp1251("a\xF0\x9F\x98\x80" "b"); }, 1},
        {"a byte that is no UTF-8", [] { rtl::utf8ToCp1251("ab\xFF" "cd"); }, 2},
        {"a sequence cut short at the end", [] { rtl::utf8ToCp1251("ab\xD1"); }, 2},
        {"an overlong sequence", [] { rtl::utf8ToCp1251("a\xC0\xAF"); }, 1},
        {"an encoded surrogate", [] { rtl::utf8ToCp1251("a\xED\xA0\x80"); }, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(faultOffset(c.action), c.offset) << c.what;
}
