#pragma once
// The languages the authoring tools speak: Russian in the editors and for a
// Russian user of the bank tool, English otherwise.

#include <string>

namespace authoring {

enum class Language { Russian, English };

inline bool isRussian(Language language)
{
    return language == Language::Russian;
}

// A name or a text quoted as the language quotes: «…» or "…".
inline std::string quoted(const std::string& text, Language language)
{
    return isRussian(language) ? "«" + text + "»" : "\"" + text + "\"";
}

// The Russian noun form for the number: 1 вопрос, 2 вопроса, 5 вопросов.
inline const char* russianPlural(long long n, const char* one, const char* few, const char* many)
{
    const long long tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

}  // namespace authoring
