/*
 * Loads a question set from a game folder or from a single file, and writes it back as the two
 * banks, a readable source or a CSV table. A single file is tried in a fixed order: source markers
 * first, then a bank's name, then CSV. A file holding a NUL byte fits none of these. Bank and
 * source records pass through fromRecord into UTF-8 set questions, and notes found while loading
 * go to the LoadedSet's faults. Each write goes to a '.partial' file that then replaces its
 * target. Read and write errors come out as FileProblem, with a message in the chosen language.
 */
#include "authoring/set_files.h"

#include "authoring/bank_file.h"
#include "authoring/csv_questions.h"
#include "authoring/input_files.h"
#include "authoring/source_reader.h"
#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "runtime/file_ops.h"
#include "runtime/in_out_error.h"
#include "runtime/os_file.h"
#include "runtime/text_file.h"
#include "runtime/whole_file.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace authoring {

namespace {

std::string inFolder(const std::string& folder, const char* name)
{
    // Joined as text: a narrow std::filesystem::path would take a name in
    // the system's ANSI code page on Windows, not as the UTF-8 it is.
    if (folder.empty())
        return name;
    const char last = folder.back();
    // A folder ending in either slash gets no second one, so "game/" and "game" both give "game/"
    // followed by the name.
    return folder + (last == '/' || last == '\\' ? "" : "/") + name;
}

[[noreturn]] void cannotRead(const std::string& path, int code, Language language)
{
    throw FileProblem(FileProblem::Kind::CannotRead, path, code,
                      (isRussian(language) ? "Не удалось прочитать файл " : "Cannot read ") + quoted(path, language) + ": " +
                          ioReasonText(code, language) + ".");
}

[[noreturn]] void cannotWrite(const std::string& where, int code, Language language, bool folder)
{
    const std::string what = isRussian(language) ? (folder ? "Не удалось сохранить вопросы в папку " : "Не удалось записать файл ")
                                          : (folder ? "Cannot save the questions to the folder " : "Cannot write ");
    const std::string kept = folder ? (isRussian(language) ? " Банки в папке остались прежними, правки не потеряны."
                                                    : " The banks there were left as they were.")
                                    : "";
    throw FileProblem(FileProblem::Kind::CannotWrite, where, code,
                      what + quoted(where, language) + ": " + ioReasonText(code, language) + "." + kept);
}

std::string readBytes(const std::string& path)
{
    const rtl::os::FileHandle file = rtl::os::openFile(path, rtl::os::Access::Read);
    std::string bytes;
    try {
        char buffer[64 * 1024];
        while (const std::size_t n = rtl::os::readFile(file, buffer, sizeof buffer))
            bytes.append(buffer, n);
    } catch (...) {
        rtl::os::closeFile(file);
        throw;
    }
    // A close that fails is thrown as EInOutError with its code, like a failing read.
    if (const int code = rtl::os::closeFile(file))
        throw rtl::EInOutError(code);
    return bytes;
}

// Writes the bytes to a new file beside the target and puts it in place.
void replaceWithBytes(const std::string& path, std::string_view bytes)
{
    // The target is changed only by replaceFile. On any failure the partial file is deleted and
    // the error is passed on.
    const std::string partial = path + ".partial";
    try {
        rtl::writeWholeFile(partial, bytes);
        rtl::replaceFile(partial, path);
    } catch (...) {
        rtl::deleteFile(partial);
        throw;
    }
}

SetQuestion fromRecord(const Question& q)
{
    SetQuestion out;
    // The other fields stay empty and correct stays 0, which checkQuestion reports as EmptyAnswer
    // and NoCorrect.
    if (!q.complete && !q.plainLine.empty()) {
        // A bank line that is no question stays whole, to be mended.
        out.question = utf8Of(q.plainLine);
        return out;
    }
    out.question = utf8Of(q.text);
    out.subject = utf8Of(q.note);
    for (std::size_t a = 0; a < kAnswerCount; ++a)
        out.answers[a] = utf8Of(q.answers[a]);
    // The first marked answer wins: marks on answers 2 and 4 give correct 2. noteSeveralMarked
    // adds a note for such a record.
    for (std::size_t a = 0; a < kAnswerCount && out.correct == 0; ++a)
        if (q.marked[a])
            out.correct = static_cast<int>(a) + 1;
    return out;
}

void noteSeveralMarked(const Question& q, Faults& notes)
{
    // Incomplete records are skipped, because their fault was reported already.
    if (q.complete && std::count(q.marked.begin(), q.marked.end(), true) > 1)
        notes.add(q.place, severalCorrectKeptText(notes.language()));
}

void loadBank(const std::string& path, const BankLayout& layout, LoadedSet& loaded, Language language)
{
    std::vector<std::string> lines;
    try {
        lines = readLines(path);
    } catch (const rtl::EInOutError& e) {
        // cannotRead always throws, so lines is filled whenever the loop is reached.
        cannotRead(path, e.code(), language);
    }
    for (const Question& q : parseBank(path, lines, layout, loaded.notes)) {
        noteSeveralMarked(q, loaded.notes);
        // Questions are appended in file order, so each block keeps the order the bank gave.
        loaded.set.append(q.block, fromRecord(q));
    }
}

std::string afterMarker(const std::vector<std::string>& lines, int line)
{
    // line counts from 1. A UTF-8 mark at the file's start is skipped, then the two marker
    // characters: "? Who" gives "Who", and a line shorter than two characters gives "".
    std::string_view text = lines.at(static_cast<std::size_t>(line - 1));
    if (line == 1 && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return std::string(text.substr(std::min<std::size_t>(2, text.size())));
}

// The source's own UTF-8 texts are kept, so that a character the banks
// cannot hold is shown and reported rather than replaced.
void loadSource(const std::string& path, const std::vector<std::string>& lines, LoadedSet& loaded)
{
    const Source source = parseSource(path, lines, loaded.notes);
    for (const Question& q : source.questions) {
        // A question without a block has no place in the set and is left out.
        if (q.block == 0)
            continue;
        noteSeveralMarked(q, loaded.notes);
        SetQuestion out = fromRecord(q);
        // Only complete records take their texts from the raw lines, and the subject is read from
        // the line after the question's. The others keep the texts fromRecord decoded.
        if (q.complete) {
            out.question = afterMarker(lines, q.place.line);
            out.subject = afterMarker(lines, q.place.line + 1);
            for (std::size_t a = 0; a < kAnswerCount; ++a)
                out.answers[a] = afterMarker(lines, q.answerLines[a]);
        }
        loaded.set.append(q.block, std::move(out));
    }
}

bool looksLikeSource(const std::vector<std::string>& lines)
{
    for (std::string_view line : lines) {
        // A UTF-8 mark is stripped from any line here, not only the first.
        if (line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        if (line.starts_with("[block") || line.starts_with("? "))
            return true;
    }
    return false;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        // Every LF ends a line, and a CR only just before it is dropped. "a\n\nb" gives "a", "",
        // "b", and a final LF adds no empty line.
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// The plain bank line of a question without faults (whose every character
// Windows-1251 holds).
std::string bankLine(const SetQuestion& q)
{
    Question record;
    record.text = cp1251Of(q.question);
    record.note = cp1251Of(q.subject);
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        record.answers[a] = cp1251Of(q.answers[a]);
        // Only the answer numbered correct is marked. correct 0 marks none.
        record.marked[a] = q.correct == static_cast<int>(a) + 1;
    }
    return game::encodeLine(plainLine(record));
}

void writeBankLines(const std::string& path, const QuestionSet& set, const BankLayout& bank)
{
    rtl::TextFile out(path);
    try {
        out.rewrite();
        for (int b = bank.firstBlock; b <= bank.lastBlock(); ++b)
            for (const SetQuestion& q : set.block(b))
                out.writeLn(bankLine(q));
        out.close();
    } catch (...) {
        // The file is closed without raising again, so the first error is the one passed on.
        out.closeQuietly();
        throw;
    }
}

std::optional<std::string> bytesIfThere(const std::string& path)
{
    // A missing bank gives nothing rather than an error. Saving into a folder without banks then
    // still works, with no backup for the missing one.
    if (!rtl::fileExists(path))
        return std::nullopt;
    return readBytes(path);
}

}  // namespace

std::string easyBankPath(const std::string& folder)
{
    return inFolder(folder, kEasyBank.fileName);
}

std::string mainBankPath(const std::string& folder)
{
    return inFolder(folder, kMainBank.fileName);
}

LoadedSet loadGameFolder(const std::string& folder, Language language)
{
    if (!rtl::folderExists(folder))
        throw FileProblem(FileProblem::Kind::CannotRead, folder, rtl::ioCode::PathNotFound,
                          (isRussian(language) ? "Папка " + quoted(folder, language) + " не найдена."
                                        : "There is no folder " + quoted(folder, language) + "."));
    LoadedSet loaded{QuestionSet(), Faults(language)};
    for (const BankLayout& bank : kBanks) {
        const std::string path = inFolder(folder, bank.fileName);
        // Both banks must be present. The first one missing stops the load with FileNotFound
        // before anything is read from it.
        if (!rtl::fileExists(path))
            throw FileProblem(FileProblem::Kind::CannotRead, path, rtl::ioCode::FileNotFound,
                              isRussian(language) ? "В папке " + quoted(folder, language) + " нет банка вопросов " +
                                                 bank.fileName + "."
                                           : "The folder " + quoted(folder, language) + " holds no " + bank.fileName + ".");
        loadBank(path, bank, loaded, language);
    }
    return loaded;
}

LoadedSet loadQuestionFile(const std::string& path, Language language)
{
    std::string bytes;
    try {
        bytes = readBytes(path);
    } catch (const rtl::EInOutError& e) {
        cannotRead(path, e.code(), language);
    }
    LoadedSet loaded{QuestionSet(), Faults(language)};
    const std::vector<std::string> lines = splitLines(bytes);
    // A NUL byte rules out source, bank by name and CSV alike, so such a file ends in the
    // NotQuestions error.
    const bool binary = bytes.find('\0') != std::string::npos;
    const bool csvName = std::filesystem::path(path).extension() == ".csv";
    if (!binary && looksLikeSource(lines)) {
        loadSource(path, lines, loaded);
        return loaded;
    }
    // A file bearing a bank's name that shows no source markers is read as that bank, with its
    // blocks.
    if (const BankLayout* layout = layoutByName(path); layout && !binary) {
        loadBank(path, *layout, loaded, language);
        return loaded;
    }
    if (!binary && (csvName || looksLikeCsv(bytes))) {
        for (CsvQuestion& q : readCsvQuestions(path, bytes, loaded.notes))
            loaded.set.append(q.block, std::move(q.question));
        // A file named .csv is returned even with no questions, so its notes reach the caller. A
        // file only guessed to be CSV that yields none falls through to the error.
        if (loaded.set.total() > 0 || csvName)
            return loaded;
    }
    throw FileProblem(FileProblem::Kind::NotQuestions, path, 0,
                      isRussian(language) ? "Файл " + quoted(path, language) +
                                         " — не банк игры, не файл вопросов и не таблица CSV с вопросами. "
                                         "Ничего не изменено."
                                   : quoted(path, language) +
                                         " is neither a bank of the game, nor a question source, nor a CSV table "
                                         "of questions. Nothing was changed.");
}

void writeBanks(const QuestionSet& set, const std::string& folder, bool keepBackups, Language language)
{
    // paths[i] pairs with kBanks[i]: the easy bank first, the main bank second.
    const std::string paths[] = {easyBankPath(folder), mainBankPath(folder)};
    std::optional<std::string> old[2];
    std::vector<std::string> partials;
    try {
        if (!rtl::folderExists(folder))
            throw rtl::EInOutError(rtl::ioCode::PathNotFound);
        for (int i = 0; i < 2; ++i)
            old[i] = bytesIfThere(paths[i]);
        // Backups are written from the bytes read before any bank is replaced, so each .bak holds
        // its bank as it was before this save.
        if (keepBackups)
            for (int i = 0; i < 2; ++i)
                if (old[i])
                    replaceWithBytes(paths[i] + ".bak", *old[i]);
        // Both new banks are complete on the disk before either is put in
        // place, so only a failing rename can part them.
        for (int i = 0; i < 2; ++i) {
            partials.push_back(paths[i] + ".partial");
            writeBankLines(partials.back(), set, kBanks[static_cast<std::size_t>(i)]);
        }
        rtl::replaceFile(partials[0], paths[0]);
        // Once in place, the first file is no longer a partial to delete on failure.
        partials.erase(partials.begin());
        try {
            rtl::replaceFile(partials[0], paths[1]);
        } catch (...) {
            // The easy bank goes back to what it was, so that the two stay a pair.
            try {
                // With no old easy bank there is nothing to restore. A failing restore is
                // swallowed, so the rename's own error is the one reported.
                if (old[0])
                    replaceWithBytes(paths[0], *old[0]);
            } catch (...) {
            }
            throw;
        }
    } catch (const rtl::EInOutError& e) {
        for (const auto& partial : partials)
            rtl::deleteFile(partial);
        cannotWrite(folder, e.code(), language, true);
    }
}

std::string sourceOf(const QuestionSet& set)
{
    // A line break in a field would end the record's line: it becomes a space.
    auto line = [](char marker, const std::string& text) {
        // Empty text gives the marker alone, with no space, so an empty subject is a line holding
        // just the note marker.
        std::string out(1, marker);
        if (!text.empty()) {
            out += ' ';
            for (const char c : text)
                out += c == '\n' || c == '\r' ? ' ' : c;
        }
        return out + '\n';
    };
    std::string out;
    for (int b = kFirstBlock; b <= kLastBlock; ++b) {
        if (set.block(b).empty())
            continue;
        // Empty blocks are left out, and each header after the first is preceded by a blank line.
        out += (out.empty() ? "" : "\n") + std::string("[block ") + std::to_string(b) + "]\n";
        for (const SetQuestion& q : set.block(b)) {
            out += '\n';
            out += line(kQuestionMarker, q.question);
            out += line(kNoteMarker, q.subject);
            for (std::size_t a = 0; a < kAnswerCount; ++a)
                out += line(q.correct == static_cast<int>(a) + 1 ? kRightMarker : kWrongMarker, q.answers[a]);
        }
    }
    return out;
}

void writeSourceFile(const QuestionSet& set, const std::string& path, Language language)
{
    try {
        // The source is written through a partial file, like the banks, so a failed write leaves
        // the target to replaceFile alone.
        replaceWithBytes(path, sourceOf(set));
    } catch (const rtl::EInOutError& e) {
        cannotWrite(path, e.code(), language, false);
    }
}

void writeCsvFile(const QuestionSet& set, const std::string& path, Language language)
{
    try {
        replaceWithBytes(path, csvOf(set));
    } catch (const rtl::EInOutError& e) {
        // Only I/O errors are turned into a FileProblem. Any other exception passes through
        // unchanged.
        cannotWrite(path, e.code(), language, false);
    }
}

}  // namespace authoring
