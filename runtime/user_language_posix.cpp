#include "runtime/user_language.h"

namespace rtl {

// POSIX has no setting beyond the locale variables; unset, they mean the
// "C" locale, whose messages are English.
bool systemLanguageIsRussian()
{
    return false;
}

}  // namespace rtl
