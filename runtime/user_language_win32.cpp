#include "runtime/user_language.h"

#include <windows.h>

namespace rtl {

// The language of Windows' own menus and messages, which the user chose or
// bought, rather than the format of dates and numbers.
bool systemLanguageIsRussian()
{
    return PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN;
}

}  // namespace rtl
