// Windows only: engine text becomes UTF-16 for the window's wide calls.

#include "runtime/cp1251_utf16.h"

#include <gtest/gtest.h>

TEST(Cp1251ToUtf16, EveryByteHasAForm)
{
    EXPECT_EQ(rtl::cp1251ToUtf16(""), L"");
    EXPECT_EQ(rtl::cp1251ToUtf16("\xC2\xEE\xEF\xF0\xEE\xF1 \xB9 1"), L"Вопрос № 1");
    EXPECT_EQ(rtl::cp1251ToUtf16(std::string("\x98\0\xFF", 3)), std::wstring(L"\u0098\0я", 3));
}
