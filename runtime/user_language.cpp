/*
 * The first non-empty locale variable decides by its "ru" prefix; the system setting is consulted
 * only when none is set.
 */
#include "runtime/user_language.h"

#include <cstdlib>
#include <string_view>

namespace rtl {

bool userReadsRussian()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return std::string_view(value).starts_with("ru");
    }
    return systemLanguageIsRussian();
}

}  // namespace rtl
