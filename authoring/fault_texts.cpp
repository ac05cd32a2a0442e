#include "authoring/fault_texts.h"

#include "runtime/in_out_error.h"

namespace authoring {

namespace {

bool ru(Language language)
{
    return language == Language::Russian;
}

std::string letter(int answer)
{
    return std::string(1, static_cast<char>('A' + answer));
}

// The Russian noun form for the number: 1 вопрос, 2 вопроса, 5 вопросов.
const char* russianPlural(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

std::string questionsText(int n, Language language)
{
    return std::to_string(n) + ' ' +
           (ru(language) ? russianPlural(n, "вопрос", "вопроса", "вопросов") : n == 1 ? "question" : "questions");
}

// A character that prints as nothing or as something else is named.
std::string characterName(const std::string& c, Language language)
{
    if (c == "\n" || c == "\r")
        return ru(language) ? "перенос строки" : "a line break";
    if (c == "\t")
        return ru(language) ? "табуляция" : "a tab";
    if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 32)
        return (ru(language) ? "управляющий символ " : "control character ") +
               std::to_string(static_cast<unsigned char>(c[0]));
    return ru(language) ? "«" + c + "»" : "\"" + c + "\"";
}

std::string countsText(const SetFault& f, Language language)
{
    const BankLayout* bank = bankOfBlock(f.block);
    std::string list;
    for (std::size_t i = 0; i < f.counts.size(); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(f.counts[i]);
    const std::string first = std::to_string(bank->firstBlock), last = std::to_string(bank->lastBlock());
    return ru(language) ? "блоки " + first + "–" + last + ": " + list : "blocks " + first + " to " + last + ": " + list;
}

std::string questionPlace(QuestionId id, const QuestionSet& set, Language language)
{
    const auto where = set.positionOf(id);
    return where ? positionText(*where, language) : (ru(language) ? "удалённый вопрос" : "a removed question");
}

}  // namespace

std::string fieldName(Field field, Language language)
{
    switch (field) {
    case Field::Question:
        return ru(language) ? "Вопрос" : "question";
    case Field::Subject:
        return ru(language) ? "Тема" : "subject";
    case Field::Correct:
        return ru(language) ? "Верный ответ" : "correct answer";
    default:
        return (ru(language) ? "Ответ " : "answer ") + letter(answerOf(field));
    }
}

std::string positionText(const Position& where, Language language)
{
    return (ru(language) ? "блок " : "block ") + std::to_string(where.block) +
           (ru(language) ? ", вопрос " : ", question ") + std::to_string(where.index + 1);
}

std::string faultPlaceText(const SetFault& fault, const QuestionSet& set, Language language)
{
    const bool r = ru(language);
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

std::string faultText(const SetFault& f, const QuestionSet& set, Language language)
{
    const bool r = ru(language);
    switch (f.kind) {
    case FaultKind::BadCharacter:
        return r ? "символа " + characterName(f.character, language) +
                       " нет в кодировке Windows-1251, в которой игра хранит вопросы"
                 : characterName(f.character, language) + " is not a Windows-1251 character, which the banks hold";
    case FaultKind::ControlCharacter:
        return r ? characterName(f.character, language) + ": строка банка вмещает текст только в одну строку"
                 : characterName(f.character, language) + ", which a bank line cannot hold";
    case FaultKind::Star:
        return r ? "знак «*» недопустим: в банке он разделяет поля" : "\"*\" would end the field early in a bank";
    case FaultKind::HashAnswer:
        return r ? "ответ не может начинаться с «#»: так банк отмечает верный ответ"
                 : "an answer must not start with \"#\": a bank marks the correct answer with it";
    case FaultKind::EmptyQuestion:
        return r ? "текст вопроса пуст" : "the question is empty";
    case FaultKind::EmptyAnswer:
        return r ? "ответ пуст" : "answer " + letter(answerOf(f.field)) + " is empty";
    case FaultKind::SameAnswers:
        return r ? "ответ " + letter(answerOf(f.field)) + " совпадает с ответом " + letter(f.otherAnswer)
                 : "answers " + letter(f.otherAnswer) + " and " + letter(answerOf(f.field)) + " are the same";
    case FaultKind::NoCorrect:
        return r ? "не выбран верный ответ" : "no answer is marked correct";
    case FaultKind::EmptyBlock:
        return r ? "в блоке нет вопросов: игра берёт вопрос " + std::to_string(f.block) + " из этого блока"
                 : "block " + std::to_string(f.block) + " holds no questions; question " + std::to_string(f.block) +
                       " of a game is drawn from it";
    case FaultKind::UnequalBlocks: {
        const BankLayout* bank = bankOfBlock(f.block);
        return r ? "в блоке " + questionsText(f.amount, language) + ", а в других блоках " + bank->fileName +
                       " — по " + std::to_string(f.limit) + " (" + countsText(f, language) +
                       "): игра делит банк на равные блоки, поэтому во всех его блоках вопросов должно быть поровну"
                 : "block " + std::to_string(f.block) + " holds " + questionsText(f.amount, language) +
                       ", the other blocks of " + bank->fileName + " " + std::to_string(f.limit) + " (" +
                       countsText(f, language) + "): the game cuts a bank into blocks of equal size";
    }
    case FaultKind::Repeated:
        return r ? "тот же вопрос, что " + questionPlace(f.otherQuestion, set, language)
                 : "the same question as " + questionPlace(f.otherQuestion, set, language);
    case FaultKind::QuestionTooLong:
        return r ? "вопрос занимает " + std::to_string(f.amount) + " " +
                       russianPlural(f.amount, "строку", "строки", "строк") + ", а в окне игры видно " +
                       std::to_string(f.limit) + ": конец не будет виден"
                 : "the question takes " + std::to_string(f.amount) + " lines; the question area shows " +
                       std::to_string(f.limit);
    case FaultKind::AnswerTooLong:
        return r ? "ответ с буквой занимает " + std::to_string(f.amount) + " пикс., а на кнопке помещается " +
                       std::to_string(f.limit) + ": конец будет обрезан"
                 : "answer " + letter(answerOf(f.field)) + " is " + std::to_string(f.amount) +
                       " px wide with its letter; an answer button shows " + std::to_string(f.limit);
    }
    return {};
}

std::string faultLine(const SetFault& fault, const QuestionSet& set, Language language)
{
    return faultPlaceText(fault, set, language) + ": " + faultText(fault, set, language);
}

std::string ioReasonText(int code, Language language)
{
    if (!ru(language)) {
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
