/*
 * Maps between answer indexes and Field values, gives a question's texts by field, compares two
 * questions by content alone and converts UTF-8 to Windows-1251 for measuring.
 */
#include "authoring/set_question.h"

#include "authoring/code_page.h"

#include <stdexcept>

namespace authoring {

Field answerField(int a)
{
    // Relies on AnswerA to AnswerD following each other in Field, so answerField(2) is AnswerC; a
    // must be 0 to 3.
    return static_cast<Field>(static_cast<int>(Field::AnswerA) + a);
}

int answerOf(Field field)
{
    const int a = static_cast<int>(field) - static_cast<int>(Field::AnswerA);
    // Question and Subject give negative values and Correct gives 4, so all three become -1.
    return a >= 0 && a < kAnswerCount ? a : -1;
}

const std::string& SetQuestion::text(Field field) const
{
    switch (field) {
    case Field::Question:
        return question;
    case Field::Subject:
        return subject;
    case Field::Correct:
        break;
    default:
        return answers[static_cast<std::size_t>(answerOf(field))];
    }
    // Only Field::Correct reaches this throw, by the break above; every answer field returns
    // through default.
    throw std::logic_error("the correct answer is no text");
}

std::string& SetQuestion::text(Field field)
{
    // The non-const overload reuses the const one; casting const away is allowed because the
    // object itself is not const here.
    return const_cast<std::string&>(static_cast<const SetQuestion&>(*this).text(field));
}

bool SetQuestion::sameContent(const SetQuestion& other) const
{
    return question == other.question && subject == other.subject && answers == other.answers &&
           correct == other.correct;
}

std::string cp1251Of(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    codepage::appendCp1251(utf8, out);
    return out;
}

}  // namespace authoring
