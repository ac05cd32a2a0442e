/*
 * Reads question rows from a spreadsheet's CSV and writes a question set as CSV. readCsvQuestions
 * decodes and splits the text, skips a heading first row, and turns each row naming a valid block
 * into a CsvQuestion with UTF-8 fields and a correct number. csvRecords then converts every field
 * to Windows-1251 with per-field faults, builds Question records, and adds a BlockHeader at the
 * first row of each block not already in headers, so that checkBlocks can see it. looksLikeCsv
 * sniffs the start of a file, and csvOf writes the layout this reader expects.
 */
#include "authoring/csv_questions.h"

#include "authoring/fault_texts.h"
#include "authoring/format_fault_texts.h"

#include "authoring/csv.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"

#include <algorithm>
#include <charconv>

namespace authoring {

namespace {

// The column order matches the heading csvOf writes: block, question, the answers, correct and
// subject. kColumns counts them.
enum Column { kBlock, kQuestion, kAnswerA, kCorrect = kAnswerA + kAnswerCount, kSubject, kColumns };

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

int blockNumber(const std::string& field)
{
    const std::string text = trimmed(field);
    int block = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), block);
    // The whole trimmed field must be a number; an empty field also fails from_chars. For example,
    // " 7 " gives 7, while "7a" or a number outside kFirstBlock to kLastBlock gives 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return 0;
    return block >= kFirstBlock && block <= kLastBlock ? block : 0;
}

// 1 to 4; 0 for none given; -1 for a letter that is none of them.
int correctNumber(const std::string& field)
{
    const std::string text = trimmed(field);
    if (text.empty())
        return 0;
    // Latin letters as the column heads, digits, and the Cyrillic letters
    // that can mean only one of them: А (A), Б (B, second), С (C, its
    // look-alike), Г (D, fourth). "В" looks like B but is the third letter
    // of the Cyrillic alphabet, so it is refused rather than guessed.
    static const std::pair<const char*, int> kLetters[] = {
        {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"a", 1}, {"b", 2}, {"c", 3}, {"d", 4},
        {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"А", 1}, {"а", 1}, {"Б", 2}, {"б", 2},
        {"С", 3}, {"с", 3}, {"Г", 4}, {"г", 4}};
    // Only an exact match of the trimmed text counts. The Cyrillic entries compare as UTF-8 bytes,
    // which is what the text is at this point.
    for (const auto& [name, number] : kLetters)
        if (text == name)
            return number;
    return -1;
}

}  // namespace

std::vector<CsvQuestion> readCsvQuestions(const std::string& file, std::string_view bytes, Faults& faults)
{
    const std::string text = csvTextToUtf8(bytes);
    const CsvTable table = parseCsv(text, detectSeparator(text));
    if (table.unclosedQuoteLine != 0)
        faults.add(file, table.unclosedQuoteLine, formatFaultText(FormatFault::UnclosedQuote, faults.language()));
    std::vector<CsvQuestion> questions;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const CsvRow& row = table.rows[r];
        std::vector<std::string> fields = row.fields;
        // parseCsv gives every row at least one field, so front() is always there.
        const int block = blockNumber(fields.front());
        // The header row, or any first row that names no block.
        if (r == 0 && block == 0)
            continue;
        // Extra columns are a fault only when one of them holds something besides spaces and tabs.
        if (fields.size() > kColumns) {
            bool extra = false;
            for (std::size_t f = kColumns; f < fields.size(); ++f)
                extra = extra || !trimmed(fields[f]).empty();
            if (extra)
                faults.add(file, row.line, formatFaultText(FormatFault::ExtraColumns, faults.language()));
        }
        // Short rows are padded with empty fields, so every column index below is valid; missing
        // answers then show up as empty answers in checkQuestions.
        fields.resize(std::max<std::size_t>(fields.size(), kColumns));
        // A later row without a valid block is reported and dropped.
        if (block == 0) {
            faults.add(file, row.line, csvBlockText(fields.front(), faults.language()));
            continue;
        }
        CsvQuestion q;
        q.line = row.line;
        q.block = block;
        q.question.question = fields[kQuestion];
        q.question.subject = fields[kSubject];
        for (std::size_t a = 0; a < kAnswerCount; ++a)
            q.question.answers[a] = fields[kAnswerA + a];
        const int correct = correctNumber(fields[kCorrect]);
        if (correct < 0)
            faults.add(file, row.line, csvCorrectText(fields[kCorrect], faults.language()));
        // A refused letter is treated as no correct answer, so no answer of the record gets
        // marked.
        q.question.correct = std::max(correct, 0);
        questions.push_back(std::move(q));
    }
    return questions;
}

namespace {

// The text of a cell as a record's field, each fault named with its column:
// "answer B: ...".
std::string recordText(const std::string& file, int line, Field column, const std::string& utf8, Faults& faults)
{
    // Every fault from this cell starts with its column's name.
    const std::string where = fieldName(column, faults.language()) + ": ";
    // Only the first control character of the cell is reported.
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) < 32) {
            faults.add(file, line, where + controlCharacterText(std::string(1, c), faults.language()));
            break;
        }
    // A field end inside the text is reported because in the plain line it would end the field
    // early.
    if (utf8.find(game::kFieldEnd) != std::string::npos)
        faults.add(file, line, where + starText(faults.language()));
    try {
        return rtl::utf8ToCp1251(utf8);
    } catch (const rtl::CodecError& e) {
        // The fault shows the whole character: the span runs from the failing byte over its
        // continuation bytes.
        std::size_t end = e.offset() + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        const std::string character = utf8.substr(e.offset(), end - e.offset());
        faults.add(file, line, where + badCharacterText(character, faults.language()));
        return cp1251Of(utf8);
    }
}

}  // namespace

std::vector<Question> csvRecords(const std::string& file, std::string_view bytes, std::vector<BlockHeader>& headers,
                                 Faults& faults)
{
    std::vector<Question> records;
    for (const CsvQuestion& row : readCsvQuestions(file, bytes, faults)) {
        Question q;
        q.place = Place{file, row.line};
        q.block = row.block;
        q.text = recordText(file, row.line, Field::Question, row.question.question, faults);
        q.note = recordText(file, row.line, Field::Subject, row.question.subject, faults);
        for (std::size_t a = 0; a < kAnswerCount; ++a) {
            q.answers[a] = recordText(file, row.line, answerField(static_cast<int>(a)), row.question.answers[a], faults);
            // An answer that starts with the mark character is reported, because in the plain line
            // that character is what marks an answer.
            if (q.answers[a].starts_with(game::kCorrectMark))
                faults.add(file, row.line, hashAnswerText(faults.language()));
            // correct counts from 1, so 0 marks no answer.
            q.marked[a] = row.question.correct == static_cast<int>(a) + 1;
        }
        // A block gets a header at the first row that uses it, unless the caller's headers already
        // name it.
        const bool known = std::any_of(headers.begin(), headers.end(), [&](const BlockHeader& h) { return h.block == q.block; });
        if (!known)
            headers.push_back(BlockHeader{q.block, q.place});
        records.push_back(std::move(q));
    }
    return records;
}

bool looksLikeCsv(std::string_view bytes)
{
    // Only the first 64 KiB are sniffed. A cut through a UTF-8 character can make this sample read
    // as Windows-1251, which does not matter for counting fields.
    const std::string text = csvTextToUtf8(bytes.substr(0, 64 * 1024));
    const CsvTable table = parseCsv(text, detectSeparator(text));
    // One column fewer than the full layout still counts, so a file without the subject column
    // passes.
    return !table.rows.empty() && table.rows.front().fields.size() >= kColumns - 1;
}

std::string csvOf(const QuestionSet& set)
{
    // The byte order mark comes first and ';' is always the separator, which matches csvTextToUtf8
    // and detectSeparator on reading.
    std::string out = "\xEF\xBB\xBF";
    out += csvRow({"Блок", "Вопрос", "A", "B", "C", "D", "Верный", "Тема"}, ';');
    for (int b = kFirstBlock; b <= kLastBlock; ++b)
        for (const SetQuestion& q : set.block(b)) {
            // A correct number outside 1 to kAnswerCount is written as an empty cell, which
            // readCsvQuestions reads back as none given.
            const std::string correct = q.correct >= 1 && q.correct <= kAnswerCount
                                            ? std::string(1, static_cast<char>('A' + q.correct - 1))
                                            : std::string();
            out += csvRow({std::to_string(b), q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3],
                           correct, q.subject},
                          ';');
        }
    return out;
}

}  // namespace authoring
