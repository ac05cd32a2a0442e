/*
 * Chooses the user's language and makes the tool's fixed texts in English or Russian: counted
 * phrases such as a number of faults, and the --help text.
 */
#include "tools/messages.h"

#include "runtime/user_language.h"

namespace banktool {

// Russian only when rtl::userReadsRussian says so; English in every other case.
Language userLanguage()
{
    return rtl::userReadsRussian() ? Language::Russian : Language::English;
}

std::string counted(Language language, std::size_t n, Noun noun)
{
    // The number already ends with a space, e.g. "12 ", so each branch adds only the noun.
    const std::string number = std::to_string(n) + " ";
    if (language == Language::Russian) {
        // n is passed as long long, the type russianPlural takes, and russianPlural chooses among
        // the three forms.
        const auto form = [n](const char* one, const char* few, const char* many) {
            return authoring::russianPlural(static_cast<long long>(n), one, few, many);
        };
        // A Noun outside these three cases leaves the switch and falls through to the English
        // forms below.
        switch (noun) {
        case Noun::Fault: return number + form("ошибка", "ошибки", "ошибок");
        case Noun::Question: return number + form("вопрос", "вопроса", "вопросов");
        case Noun::File: return number + form("файл", "файла", "файлов");
        }
    }
    // English has two forms and only exactly 1 is singular, so 0 gives "0 faults" and 21 gives "21
    // faults".
    const bool one = n == 1;
    switch (noun) {
    case Noun::Fault: return number + (one ? "fault" : "faults");
    case Noun::Question: return number + (one ? "question" : "questions");
    case Noun::File: return number + (one ? "file" : "files");
    }
    // Reached only with a Noun value outside the enum's three, giving the number and its space
    // alone.
    return number;
}

// Both texts are raw string literals with static storage, so the pointer stays valid. Each ends in
// a newline, so run prints it as it is.
const char* helpText(Language language)
{
    // Every language other than Russian gets the English text.
    if (language == Language::Russian)
        return R"(Вызов: vornaks-bank build ИСТОЧНИК... [-o ПАПКА]
       vornaks-bank decode БАНК [--first-block N] [-o ФАЙЛ]
       vornaks-bank check [--bank | --source] [--first-block N] ФАЙЛ...

Собирает банки вопросов игры, bank0.txt (блоки 1–5, вопросы 1–5) и bank.txt
(блоки 6–15), из читаемых источников и таблиц CSV; превращает банк обратно в
источник; проверяет банки и источники.

Таблица CSV (файл .csv) — по вопросу в строке: блок, вопрос, ответы A–D,
буква верного ответа, тема, после строки заголовков; поля через запятую или
точку с запятой, в UTF-8 или Windows-1251, как сохраняют электронные таблицы.

Команды:
  build    проверить источники вместе и записать ПАПКА/bank0.txt и
           ПАПКА/bank.txt (без -o — в текущую папку); пока в каком-либо
           источнике есть ошибка, ничего не записывается
  decode   записать банк читаемым источником (UTF-8) в ФАЙЛ или на экран
  check    назвать каждую ошибку файлов с файлом и строкой, в том числе
           вопросы и ответы, которые не помещаются в окне игры; банк и
           источник различаются по содержимому

Источник можно сохранить в UTF-8 (с BOM или без), в UTF-16 (Юникод) или в
Windows-1251 (ANSI); check называет кодировку, в которой прочёл файл.

Параметры:
  -o, --output ПУТЬ    куда build пишет банки, а decode — источник
      --first-block N  в банке блоки с N-го: 1 для bank0.txt, 6 для bank.txt
                       (нужно для банка под другим именем)
      --bank           проверять каждый ФАЙЛ как банк
      --source         проверять каждый ФАЙЛ как источник
  -h, --help           показать этот текст
      --version        показать версию

Программа никогда не записывает поверх своих входных файлов. Код выхода:
0 — всё в порядке, 1 — найдены ошибки или файл не удалось прочесть или
записать, 2 — неверная командная строка.
)";
    return R"(Usage: vornaks-bank build SOURCE... [-o DIR]
       vornaks-bank decode BANK [--first-block N] [-o FILE]
       vornaks-bank check [--bank | --source] [--first-block N] FILE...

Builds the question banks of the game, bank0.txt (blocks 1 to 5, questions 1
to 5) and bank.txt (blocks 6 to 15), from readable sources and CSV tables;
turns a bank back into a source; checks banks and sources.

A CSV table (named .csv) holds one question a row: block, question, answers
A to D, the correct letter, subject, after a header row; comma or semicolon
separated, UTF-8 or Windows-1251, as spreadsheets save it.

Commands:
  build    check the sources together and write DIR/bank0.txt and
           DIR/bank.txt (DIR is the current folder unless given); nothing is
           written while any source has a fault
  decode   write a bank as a readable source (UTF-8) to FILE, or to
           standard output
  check    report every fault of the files, each with file and line, and
           every question or answer too long for the game's window; banks
           and sources are told apart by their content

A source may be saved in UTF-8 (with or without a byte order mark), UTF-16
(with one) or Windows-1251; check names the encoding it read a file in.

Options:
  -o, --output PATH    where build writes the banks, or decode the source
      --first-block N  the bank holds blocks N onwards: 1 for the blocks of
                       bank0.txt, 6 for those of bank.txt (needed for a bank
                       under another name)
      --bank           check every FILE as a bank
      --source         check every FILE as a source
  -h, --help           show this text
      --version        show the version

The tool never writes over one of its input files. Exit status: 0 when all
is well, 1 when faults were found or a file could not be read or written,
2 for a wrong command line.
)";
}

}  // namespace banktool
