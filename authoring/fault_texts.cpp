/*
 * Builds the texts that tell a person about faults in a question set, in Russian or English. A
 * fault is shown as a place (block, question number from 1, field) and a reason, joined by
 * faultLine. faultText picks one builder per fault kind. Several builders add a mend: a similar
 * character that Windows-1251 holds, or how many pixels and roughly how many letters to cut.
 * ioReasonText turns runtime I/O error codes into reasons for file messages.
 */
#include "authoring/fault_texts.h"

#include "runtime/in_out_error.h"

#include <string_view>

namespace authoring {

namespace {

// The answer is counted from 0: 0 gives "A", 2 gives "C".
std::string letter(int answer)
{
    return std::string(1, static_cast<char>('A' + answer));
}

// English uses the singular only for 1, so 0 gives "0 questions". Russian leaves the form to
// russianPlural.
std::string questionsText(int n, Language language)
{
    return std::to_string(n) + ' ' +
           (isRussian(language) ? russianPlural(n, "вопрос", "вопроса", "вопросов") : n == 1 ? "question" : "questions");
}

// A character that prints as nothing or as something else is named.
std::string characterName(const std::string& c, Language language)
{
    if (c == "\n" || c == "\r")
        return isRussian(language) ? "перенос строки" : "a line break";
    if (c == "\t")
        return isRussian(language) ? "табуляция" : "a tab";
    // Any other single byte below 32 is named by its code: a byte 7 becomes "control character 7".
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 32)
        return (isRussian(language) ? "управляющий символ " : "control character ") +
               std::to_string(static_cast<unsigned char>(c[0]));
    return quoted(c, language);
}

// Characters Windows-1251 lacks, each with a like one it holds: signs of
// arithmetic and typography, and Latin letters with marks, which lose them.
struct LikeCharacter {
    // Several characters are stored one after another, so a lookup is a substring search.
    std::string_view lacking;  // UTF-8 characters, one after another
    std::string_view like;
};

// Entries are searched in order and the first match wins. An entry may give more than one
// character, as "ss" does.
constexpr LikeCharacter kLikeCharacters[] = {
    {"×", "x"}, {"÷", ":"}, {"−‐‑‒", "-"}, {"≈", "~"}, {"′", "'"}, {"″", "\""}, {"²", "2"}, {"³", "3"},
    {"ÀÁÂÃÄÅĀĂĄ", "A"}, {"àáâãäåāăą", "a"}, {"ÇĆĈĊČ", "C"}, {"çćĉċč", "c"}, {"ĎĐ", "D"}, {"ďđ", "d"},
    {"ÈÉÊËĒĔĖĘĚ", "E"}, {"èéêëēĕėęě", "e"}, {"ĜĞĠĢ", "G"}, {"ĝğġģ", "g"}, {"ÌÍÎÏĨĪĬĮİ", "I"},
    {"ìíîïĩīĭįı", "i"}, {"Ł", "L"}, {"ł", "l"}, {"ÑŃŅŇ", "N"}, {"ñńņň", "n"}, {"ÒÓÔÕÖØŌŎŐ", "O"},
    {"òóôõöøōŏő", "o"}, {"ŔŖŘ", "R"}, {"ŕŗř", "r"}, {"ŚŜŞŠ", "S"}, {"śŝşš", "s"}, {"ŢŤ", "T"}, {"ţť", "t"},
    {"ÙÚÛÜŨŪŬŮŰŲ", "U"}, {"ùúûüũūŭůűų", "u"}, {"ÝŸ", "Y"}, {"ýÿ", "y"}, {"ŹŻŽ", "Z"}, {"źżž", "z"},
    {"ß", "ss"},
};

// About the width of a letter of an answer in its font (Times New Roman,
// 19 px): Russian lower-case letters run from 8 to 14 px.
constexpr int kLetterWidth = 9;

// With an empty c, find would match at offset 0 of the first entry, so an empty string is ruled
// out first.
std::string likeCharacter(const std::string& c)
{
    if (c.empty())
        return {};
    for (const LikeCharacter& like : kLikeCharacters)
        for (std::size_t at = like.lacking.find(c); at != std::string_view::npos; at = like.lacking.find(c, at + 1))
            // A whole character: the match does not start inside another.
            if ((static_cast<unsigned char>(like.lacking[at]) & 0xC0) != 0x80)
                return std::string(like.like);
    return {};
}

}  // namespace

// Returns an empty string when no similar character is known, so a message then ends without a
// mend. Otherwise the text starts with "; " so it can be appended directly.
std::string characterMend(const std::string& character, Language language)
{
    const std::string like = likeCharacter(character);
    if (like.empty())
        return {};
    return isRussian(language) ? "; напишите вместо него «" + like + "»" : "; write \"" + like + "\" instead";
}

// The letter count rounds up. For example, 20 px over gives (20 + 8) / 9 = 3 letters, and 9 px
// over gives 1.
std::string widthMend(int amount, int limit, Language language)
{
    const int over = amount - limit;
    const int letters = (over + kLetterWidth - 1) / kLetterWidth;
    return isRussian(language) ? "; сократите его на " + std::to_string(over) + " пикс., это около " + std::to_string(letters) +
                              " " + russianPlural(letters, "буквы", "букв", "букв")
                        : "; shorten it by " + std::to_string(over) + " px, about " + std::to_string(letters) +
                              (letters == 1 ? " letter" : " letters");
}

namespace {

// Places the other question of a Repeated fault, which may since have been removed from the set.
std::string questionPlace(QuestionId id, const QuestionSet& set, Language language)
{
    const auto where = set.positionOf(id);
    return where ? positionText(*where, language) : (isRussian(language) ? "удалённый вопрос" : "a removed question");
}

}  // namespace

// Labels are capitalised in Russian and lower-case in English. Every field other than the three
// named ones is an answer, and its letter comes from answerOf.
std::string fieldName(Field field, Language language)
{
    switch (field) {
    case Field::Question:
        return isRussian(language) ? "Вопрос" : "question";
    case Field::Subject:
        return isRussian(language) ? "Тема" : "subject";
    case Field::Correct:
        return isRussian(language) ? "Верный ответ" : "correct answer";
    default:
        return (isRussian(language) ? "Ответ " : "answer ") + letter(answerOf(field));
    }
}

// The index is 0-based and is shown from 1: block 3, index 0 reads "block 3, question 1".
std::string positionText(const Position& where, Language language)
{
    return (isRussian(language) ? "блок " : "block ") + std::to_string(where.block) +
           (isRussian(language) ? ", вопрос " : ", question ") + std::to_string(where.index + 1);
}

// A question id of 0 marks a fault of a whole block. A question no longer in the set gets a
// generic place. Otherwise the place is the block, the question number from 1 and the field,
// written in lower case and not taken from fieldName.
std::string faultPlaceText(const SetFault& fault, const QuestionSet& set, Language language)
{
    const bool r = isRussian(language);
    if (fault.question == 0)
        return (r ? "Блок " : "Block ") + std::to_string(fault.block);
    const auto where = set.positionOf(fault.question);
    if (!where)
        return r ? "Удалённый вопрос" : "A removed question";
    std::string field;
    switch (fault.field) {
    case Field::Question:
        field = r ? "текст вопроса" : "question text";
        break;
    case Field::Subject:
        field = r ? "тема" : "subject";
        break;
    case Field::Correct:
        field = r ? "верный ответ" : "correct answer";
        break;
    default:
        field = (r ? "ответ " : "answer ") + letter(answerOf(fault.field));
    }
    return (r ? "Блок " : "Block ") + std::to_string(where->block) + (r ? ", вопрос " : ", question ") +
           std::to_string(where->index + 1) + ", " + field;
}

// In Russian, the mend follows the sentence; in English it follows the short form.
std::string badCharacterText(const std::string& character, Language language)
{
    return (isRussian(language) ? "символа " + characterName(character, language) +
                               " нет в кодировке Windows-1251, в которой игра хранит вопросы"
                         : characterName(character, language) + " has no Windows-1251 form") +
           characterMend(character, language);
}

std::string controlCharacterText(const std::string& character, Language language)
{
    // A line break or a tab stands between words; any other control
    // character is invisible and can only go.
    const bool space = character == "\n" || character == "\r" || character == "\t";
    if (isRussian(language))
        return characterName(character, language) + ": такого знака не может быть в строке банка; " +
               (space ? "замените его пробелом" : "удалите его");
    return characterName(character, language) + ", which a bank line cannot hold; " +
           (space ? "put a space instead" : "delete it");
}

std::string starText(Language language)
{
    // Both texts give the reason, so the person sees why an ordinary character is refused.
    return isRussian(language) ? "знак «*» недопустим: в банке он разделяет поля" : "\"*\" would end the field early";
}

std::string hashAnswerText(Language language)
{
    return isRussian(language) ? "ответ не может начинаться с «#»: так банк отмечает верный ответ"
                        : "an answer must not start with \"#\": a bank marks the correct answer with it";
}

std::string emptyQuestionText(Language language)
{
    return isRussian(language) ? "текст вопроса пуст" : "the question is empty";
}

std::string emptyAnswerText(int answer, Language language)
{
    return isRussian(language) ? "ответ " + letter(answer) + " пуст" : "answer " + letter(answer) + " is empty";
}

// English names the earlier answer first, while the Russian text starts from the later one.
std::string sameAnswersText(int answer, int earlier, Language language)
{
    return isRussian(language) ? "ответ " + letter(answer) + " совпадает с ответом " + letter(earlier)
                        : "answers " + letter(earlier) + " and " + letter(answer) + " are the same";
}

std::string noCorrectText(Language language)
{
    return isRussian(language) ? "не указан верный ответ" : "no answer is marked correct";
}

// `letters` comes already joined by the caller. This text blocks the set, while
// severalCorrectKeptText below reports that the first marked answer was kept.
std::string severalCorrectText(const std::string& letters, Language language)
{
    return isRussian(language) ? "верными отмечены ответы " + letters + ", а верный ответ должен быть один"
                        : "answers " + letters + " are all marked correct; exactly one must be";
}

std::string severalCorrectKeptText(Language language)
{
    return isRussian(language) ? "верными отмечены несколько ответов; оставлен первый из них"
                        : "several answers are marked correct; the first of them was kept";
}

// The same number serves as the block and as the game's question drawn from it.
std::string emptyBlockText(int block, Language language)
{
    const std::string b = std::to_string(block);
    return isRussian(language) ? "в блоке " + b + " нет вопросов, а игра берёт из него вопрос " + b
                        : "block " + b + " holds no questions; question " + b + " of a game is drawn from it";
}

// `usual` is the size the other blocks of the bank share. The sizes of all blocks of the bank are
// listed only when `counts` is given. For example, counts {10, 10, 9} for blocks 1 to 3 add "
// (blocks 1 to 3: 10, 10, 9)".
std::string unequalBlocksText(int block, int amount, int usual, const std::vector<int>& counts, Language language)
{
    const BankLayout* bank = bankOfBlock(block);
    std::string sizes;
    if (!counts.empty()) {
        std::string list;
        for (std::size_t i = 0; i < counts.size(); ++i)
            list += (i == 0 ? "" : ", ") + std::to_string(counts[i]);
        const std::string first = std::to_string(bank->firstBlock), last = std::to_string(bank->lastBlock());
        sizes = isRussian(language) ? " (блоки " + first + "–" + last + ": " + list + ")"
                             : " (blocks " + first + " to " + last + ": " + list + ")";
    }
    return isRussian(language) ? "в блоке " + std::to_string(block) + " — " + questionsText(amount, language) +
                              ", а в других блоках " + bank->fileName + " — по " + std::to_string(usual) + sizes +
                              ": игра делит банк на равные блоки, поэтому во всех его блоках вопросов должно быть поровну"
                        : "block " + std::to_string(block) + " holds " + questionsText(amount, language) +
                              ", the other blocks of " + bank->fileName + " " + std::to_string(usual) + sizes +
                              ": the game cuts a bank into blocks of equal size";
}

std::string repeatedText(const std::string& other, Language language)
{
    return isRussian(language) ? "такой же вопрос уже есть: " + other : "the same question as " + other;
}

std::string questionTooLongText(int lines, int limit, Language language)
{
    return isRussian(language) ? "вопрос занимает " + std::to_string(lines) + " " +
                              russianPlural(lines, "строку", "строки", "строк") + ", а в окне игры видно " +
                              std::to_string(limit) + ": конец не будет виден"
                        : "the question takes " + std::to_string(lines) + " lines; the question area shows " +
                              std::to_string(limit);
}

std::string answerTooWideText(int answer, const std::string& shown, int width, int limit, Language language)
{
    // An empty answer text quotes nothing, and the message goes straight from the letter to its
    // width.
    const std::string quoted = shown.empty() ? "" : isRussian(language) ? " «" + shown + "»" : " \"" + shown + "\"";
    return isRussian(language) ? "ответ " + letter(answer) + quoted + " с буквой занимает " + std::to_string(width) +
                              " пикс., а на кнопке помещается " + std::to_string(limit) + ": конец будет обрезан" +
                              widthMend(width, limit, language)
                        : "answer " + letter(answer) + quoted + " is " + std::to_string(width) +
                              " px wide with its letter; an answer button shows " + std::to_string(limit) +
                              widthMend(width, limit, language);
}

// One case per fault kind. `amount` and `limit` change meaning with the kind: lines for a long
// question, pixels for a wide answer, and block sizes for unequal blocks. A kind not listed falls
// through to an empty text.
std::string faultText(const SetFault& f, const QuestionSet& set, Language language)
{
    switch (f.kind) {
    case FaultKind::BadCharacter:
        return badCharacterText(f.character, language);
    case FaultKind::ControlCharacter:
        return controlCharacterText(f.character, language);
    case FaultKind::Star:
        return starText(language);
    case FaultKind::HashAnswer:
        return hashAnswerText(language);
    case FaultKind::EmptyQuestion:
        return emptyQuestionText(language);
    case FaultKind::EmptyAnswer:
        return emptyAnswerText(answerOf(f.field), language);
    case FaultKind::SameAnswers:
        return sameAnswersText(answerOf(f.field), f.otherAnswer, language);
    case FaultKind::NoCorrect:
        return noCorrectText(language);
    case FaultKind::EmptyBlock:
        return emptyBlockText(f.block, language);
    case FaultKind::UnequalBlocks:
        return unequalBlocksText(f.block, f.amount, f.limit, f.counts, language);
    case FaultKind::Repeated:
        return repeatedText(questionPlace(f.otherQuestion, set, language), language);
    case FaultKind::QuestionTooLong:
        return questionTooLongText(f.amount, f.limit, language);
    case FaultKind::AnswerTooLong:
    {
        // The answer is quoted from the current set. If the question is gone, the quote is left
        // out.
        const SetQuestion* q = set.find(f.question);
        return answerTooWideText(answerOf(f.field), q ? q->answers[answerOf(f.field)] : "", f.amount, f.limit,
                                 language);
    }
    }
    return {};
}

// For example, "Block 2, question 5, answer B: answer B is empty".
std::string faultLine(const SetFault& fault, const QuestionSet& set, Language language)
{
    return faultPlaceText(fault, set, language) + ": " + faultText(fault, set, language);
}

// English names six codes and falls back to rtl::ioErrorText. Russian names more codes and falls
// back to a generic text that carries the number.
std::string ioReasonText(int code, Language language)
{
    if (!isRussian(language)) {
        switch (code) {
        case rtl::ioCode::FileNotFound:
            return "no such file";
        case rtl::ioCode::PathNotFound:
            return "no such folder";
        case rtl::ioCode::AccessDenied:
            return "access denied (read-only, or no permission)";
        case rtl::ioCode::WriteProtected:
            return "the disk is write-protected";
        case rtl::ioCode::SharingViolation:
            return "another program has the file open";
        case rtl::ioCode::DiskFull:
            return "the disk is full";
        default:
            return rtl::ioErrorText(code);
        }
    }
    switch (code) {
    case rtl::ioCode::FileNotFound:
        return "файл не найден";
    case rtl::ioCode::PathNotFound:
        return "папка не найдена";
    case rtl::ioCode::AccessDenied:
        return "нет доступа (папка или файл только для чтения, или нет прав)";
    case rtl::ioCode::WriteProtected:
        return "диск защищён от записи";
    case rtl::ioCode::SharingViolation:
        return "файл занят другой программой";
    case rtl::ioCode::DiskFull:
        return "на диске нет места";
    case rtl::ioCode::FileTooLarge:
        return "файл слишком велик";
    case rtl::ioCode::FilenameTooLong:
        return "слишком длинное имя файла";
    case rtl::ioCode::TooManyOpenFiles:
        return "открыто слишком много файлов";
    case rtl::ioCode::DeviceError:
    case rtl::ioCode::GeneralFailure:
        return "ошибка устройства";
    default:
        return "ошибка ввода-вывода " + std::to_string(code);
    }
}

}  // namespace authoring
