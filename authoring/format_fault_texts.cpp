/*
 * Builds the Russian or English texts for faults in a file's form. One switch gives the fixed text
 * of each FormatFault, and separate functions assemble the texts that carry numbers, block lists
 * or a given CSV value. The four bank-layout texts share cutText, so a bank's line count, its
 * block count and the game's block size read alike whether every block is empty, lines are never
 * drawn or a block runs past the end. Each function tests isRussian, and any language it rejects
 * gets English.
 */
#include "authoring/format_fault_texts.h"

namespace authoring {

namespace {

// Why the game's cut leaves lines out or runs past the end: "25 lines do not
// make 10 blocks of equal size (the game cuts blocks of 2)".
std::string cutText(long long lines, const BankLayout& bank, long long size, Language language)
{
    // For Russian counts, russianPlural picks the noun from three given forms; the English text
    // keeps "lines" and "blocks" whatever the numbers.
    if (isRussian(language))
        return "из " + std::to_string(lines) + " " + russianPlural(lines, "строки", "строк", "строк") + " не получается " +
               std::to_string(bank.blockCount) + " равных блоков (игра делит банк по " + std::to_string(size) + " " +
               russianPlural(size, "строке", "строки", "строк") + ")";
    return std::to_string(lines) + " lines do not make " + std::to_string(bank.blockCount) +
           " blocks of equal size (the game cuts blocks of " + std::to_string(size) + ")";
}

}  // namespace

std::string formatFaultText(FormatFault fault, Language language)
{
    const bool r = isRussian(language);
    switch (fault) {
    case FormatFault::ExpectedHeader:
        return r ? "ожидался заголовок блока «[block N]», например «[block 3]»"
                 : "expected a block header \"[block N]\"";
    case FormatFault::BlockOutOfRange:
        return r ? "номер блока должен быть от 1 до 15" : "the block number must be 1 to 15";
    case FormatFault::LineWithoutMarker:
        return r ? "строка должна начинаться с «? », «= », «+ », «- », «;» или «[block N]»; если это продолжение "
                   "предыдущей строки, допишите его в неё"
                 : "a line starts with \"? \", \"= \", \"+ \", \"- \", \";\" or \"[block N]\"; if it goes on from "
                   "the line above, join the two";
    case FormatFault::RecordsRunTogether:
        return r ? "записи разделяются пустой строкой: вставьте её перед этой строкой"
                 : "records are separated by a blank line; put one before this line";
    case FormatFault::QuestionBeforeHeader:
        return r ? "вопрос стоит раньше первого заголовка «[block N]»; напишите над ним его блок, например «[block 1]»"
                 : "a question before the first \"[block N]\" header; put its block above it, e.g. \"[block 1]\"";
    case FormatFault::RecordWithoutQuestion:
        return r ? "запись начинается со строки вопроса «? »" : "a record starts with \"? \", the question";
    case FormatFault::FifthAnswer:
        return r ? "в записи четыре ответа; после них нужна пустая строка"
                 : "a record has four answers; a blank line ends it";
    case FormatFault::SecondLineNotNote:
        return r ? "вторая строка записи — заметка, «= »; если заметки нет, оставьте в строке один знак «=»"
                 : "the second line of a record is \"= \", the note; without one, write \"=\" alone";
    case FormatFault::AnswerLineExpected:
        return r ? "строки 3–6 записи — ответы: «+ » у верного, «- » у неверных"
                 : "lines 3 to 6 of a record are answers, \"+ \" or \"- \"";
    case FormatFault::NotUtf8:
        return r ? "это не текст UTF-8; наберите этот знак заново" : "not UTF-8 text; type this character again";
    case FormatFault::EmptyBank:
        return r ? "банк пуст" : "the bank is empty";
    case FormatFault::EmptyLine:
        return r ? "пустая строка" : "empty line";
    case FormatFault::TextAfterSixthField:
        return r ? "текст после шестого поля" : "text after the sixth field";
    case FormatFault::UnclosedQuote:
        return r ? "поле в кавычках не закрыто, и в него попал весь остаток файла; закройте кавычку"
                 : "a quoted field is not closed: the rest of the file was read into it; close the quote";
    case FormatFault::ExtraColumns:
        return r ? "больше восьми столбцов; столбцы после темы пропущены"
                 : "more than eight columns; the ones past the subject were left out";
    }
    // This is reached only for a value outside the listed enumerators, such as one cast from an
    // integer, and it gives an empty text.
    return {};
}

std::string columnPrefix(long long column, Language language)
{
    // It ends with ": " so the fault's own text follows straight after it, as in "column 12: the
    // marker …".
    return (isRussian(language) ? "столбец " : "column ") + std::to_string(column) + ": ";
}

std::string lineText(int line, Language language)
{
    return (isRussian(language) ? "строка " : "line ") + std::to_string(line);
}

std::string markerSpaceText(char marker, Language language)
{
    const std::string m(1, marker);
    // The marker goes in as a one-character string, so '+' gives "the marker "+" is followed by a
    // space".
    return isRussian(language) ? "после знака «" + m + "» нужен пробел" : "the marker \"" + m + "\" is followed by a space";
}

std::string recordCutShortText(int lines, Language language)
{
    if (isRussian(language))
        return "запись обрывается после " + std::to_string(lines) + " " + russianPlural(lines, "строки", "строк", "строк") +
               "; нужно шесть: «? » вопрос, «= » заметка, четыре ответа";
    // English takes the singular only for exactly one line: 1 gives "after 1 line", while 0 and 2
    // give "lines".
    return "the record ends after " + std::to_string(lines) + (lines == 1 ? " line" : " lines") +
           "; it needs six: \"? \" question, \"= \" note, four answers";
}

std::string missingBlocksText(const std::vector<int>& blocks, const BankLayout& bank, Language language)
{
    std::string list;
    // Joins the numbers with ", " in the order given, so {4, 9} gives "4, 9". An empty vector
    // leaves the list empty, and since several is then false it takes the singular noun.
    for (const int b : blocks)
        list += (list.empty() ? "" : ", ") + std::to_string(b);
    const bool several = blocks.size() > 1;
    // The span named is the bank's own, from firstBlock to lastBlock(), whichever blocks are
    // missing.
    const std::string first = std::to_string(bank.firstBlock), last = std::to_string(bank.lastBlock());
    if (isRussian(language))
        return std::string("ни в одном источнике нет ") + (several ? "блоков " : "блока ") + list + ", а " +
               bank.fileName + " состоит из блоков " + first + "–" + last;
    return std::string("no source holds ") + (several ? "blocks " : "block ") + list + "; " + bank.fileName +
           " is made of blocks " + first + " to " + last;
}

std::string everyBlockEmptyText(long long lines, const BankLayout& bank, long long size, Language language)
{
    // The cut text comes first and the outcome after it: "... (the game cuts blocks of 2): every
    // block is empty".
    return cutText(lines, bank, size, language) + (isRussian(language) ? ": все блоки пусты" : ": every block is empty");
}

std::string lineNeverDrawnText(long long lines, const BankLayout& bank, long long size, Language language)
{
    // Here the outcome leads and the cut text explains it, the reverse of everyBlockEmptyText.
    return (isRussian(language) ? "эта строка никогда не попадёт в игру: " : "this line is never drawn: ") +
           cutText(lines, bank, size, language);
}

std::string linesNeverDrawnText(long long from, long long lines, const BankLayout& bank, long long size,
                                Language language)
{
    return (isRussian(language) ? "строки " + std::to_string(from) + "–" + std::to_string(lines) + " никогда не попадут в игру: "
                         : "lines " + std::to_string(from) + " to " + std::to_string(lines) + " are never drawn: ") +
           cutText(lines, bank, size, language);
}

std::string blockPastEndText(long long block, long long lines, const BankLayout& bank, long long size,
                             Language language)
{
    // `block` is the block drawn past the end; the line count and block size after it come from
    // the same cutText.
    return (isRussian(language) ? "блок " + std::to_string(block) + " выходит за конец банка: "
                         : "block " + std::to_string(block) + " runs past the end of the bank: ") +
           cutText(lines, bank, size, language);
}

std::string storedByteText(int byte, long long more, Language language)
{
    // The number of further such bytes is added only when it is positive: byte 9 with more 3 gives
    // "byte 9 outside 32 to 255 (and 3 more)", and with more 0 the parenthesis is dropped.
    if (isRussian(language))
        return "байт " + std::to_string(byte) + " вне диапазона 32–255" + (more > 0 ? " (и ещё " + std::to_string(more) + ")" : "");
    return "byte " + std::to_string(byte) + " outside 32 to 255" + (more > 0 ? " (and " + std::to_string(more) + " more)" : "");
}

std::string notWindows1251ByteText(int byte, Language language)
{
    return isRussian(language) ? "байт " + std::to_string(byte) + " — не знак кодировки Windows-1251"
                        : "byte " + std::to_string(byte) + " is no Windows-1251 character";
}

std::string fieldCountText(int closed, Language language)
{
    if (isRussian(language))
        return "в строке " + std::to_string(closed) + " " + russianPlural(closed, "поле", "поля", "полей") +
               " с «*» в конце, а нужно шесть";
    // English is singular only for one field, so 0 and 5 give "fields"; the text says six are
    // expected whatever `closed` is.
    return std::to_string(closed) + (closed == 1 ? " field" : " fields") + " closed by \"*\" instead of six";
}

std::string csvBlockText(const std::string& given, Language language)
{
    // `given` passes through quoted with the same language, so its quotation marks match the
    // surrounding text; both languages add that the row was left out.
    return isRussian(language) ? "в первом столбце — номер блока от 1 до 15, а не " + quoted(given, language) +
                              "; строка пропущена"
                        : "the first column gives the block, 1 to 15, not " + quoted(given, language) +
                              "; the row was left out";
}

std::string csvCorrectText(const std::string& given, Language language)
{
    // Unlike csvBlockText, this text does not say the row was left out.
    return isRussian(language) ? "верный ответ указывается буквой A, B, C или D (или цифрой 1–4), а не " + quoted(given, language)
                        : "the correct answer is given as A, B, C or D (or 1 to 4), not " + quoted(given, language);
}

}  // namespace authoring
