/*
 * Reads the stored lines of a bank back into questions and writes questions out as a bank file.
 * parseBank derives one block size from the line count, has checkLayout report any layout the game
 * would draw badly, and passes each line with its block to parseLine. parseLine checks the stored
 * bytes, decodes them, checks the plain characters and splits the line into fields; a line that
 * cannot be split is kept but marked incomplete. writeBank turns each question into a plain line
 * with plainLine, encodes it, and replaces the target only after a temporary file has been fully
 * written. Every fault goes into the shared Faults, whose language picks the texts.
 */
#include "authoring/bank_file.h"

#include "authoring/format_fault_texts.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"
#include "runtime/file_system_path.h"
#include "runtime/rounding.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <filesystem>

namespace authoring {

namespace {

// The game cuts count / blocks lines per block, rounded half to even; any
// other count leaves lines that are never drawn or a block that runs past
// the end, whose draw may come back empty.
void checkLayout(const std::string& file, long long count, const BankLayout& layout, long long size, Faults& faults)
{
    const Language language = faults.language();
    const long long covered = size * layout.blockCount;
    // The order of cases matters. An empty bank also has size 0, and with size 0 covered is 0, so
    // both must be caught before the comparisons with covered.
    if (count == 0)
        faults.add(file, 0, formatFaultText(FormatFault::EmptyBank, language));
    else if (size == 0)
        faults.add(file, 0, everyBlockEmptyText(count, layout, size, language));
    else if (count == covered + 1)
        faults.add(file, static_cast<int>(count), lineNeverDrawnText(count, layout, size, language));
    else if (count > covered)
        faults.add(file, static_cast<int>(covered + 1), linesNeverDrawnText(covered + 1, count, layout, size, language));
    else if (count < covered) {
        const long long shortBlock = count / size;
        faults.add(file, static_cast<int>(shortBlock * size + 1),
                   blockPastEndText(layout.firstBlock + shortBlock, count, layout, size, language));
    }
}

// Checks the line as stored, before decoding. Only the first byte below 32 is reported, with its
// column from 1 and the number of such bytes after it, so a bad line yields one fault.
void checkStoredBytes(const Place& place, std::string_view stored, Faults& faults)
{
    const auto bad = std::find_if(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (bad == stored.end())
        return;
    const auto more = std::count_if(bad + 1, stored.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    faults.add(place, columnPrefix(bad - stored.begin() + 1, faults.language()) +
                          storedByteText(static_cast<unsigned char>(*bad), more, faults.language()));
}

// Converts the rest of the line and, on each codec failure, reports that byte's column and retries
// just past it. Each unconvertible byte is therefore reported once, and the loop ends as soon as
// the remainder converts.
void checkCharacters(const Place& place, std::string_view plain, Faults& faults)
{
    std::size_t offset = 0;
    while (offset < plain.size()) {
        try {
            rtl::cp1251ToUtf8(plain.substr(offset));
            return;
        } catch (const rtl::CodecError& e) {
            // e.offset() is relative to the substring, so offset is added back to get the position
            // in the whole line.
            const std::size_t bad = offset + e.offset();
            faults.add(place, columnPrefix(static_cast<long long>(bad) + 1, faults.language()) +
                                  notWindows1251ByteText(static_cast<unsigned char>(plain[bad]), faults.language()));
            offset = bad + 1;
        }
    }
}

Question parseLine(const Place& place, int block, std::string_view stored, Faults& faults)
{
    Question q;
    q.place = place;
    q.block = block;
    checkStoredBytes(place, stored, faults);
    game::decodeInto(stored, q.plainLine);
    // An empty line or a wrong field count makes the question incomplete, so checkQuestions passes
    // it over.
    if (q.plainLine.empty()) {
        faults.add(place, formatFaultText(FormatFault::EmptyLine, faults.language()));
        q.complete = false;
        return q;
    }
    checkCharacters(place, q.plainLine, faults);

    game::QuestionFields fields;
    const int closed = game::splitInto(q.plainLine, fields);
    if (closed != game::kFieldCount) {
        faults.add(place, fieldCountText(closed, faults.language()));
        q.complete = false;
        return q;
    }
    // Text after the last field end is reported, but the question stays complete.
    if (!q.plainLine.ends_with(game::kFieldEnd))
        faults.add(place, formatFaultText(FormatFault::TextAfterSixthField, faults.language()));
    // Fields 1 and 2 hold the text and note, and fields 3 onward hold the answers.
    q.text = std::move(fields[1]);
    q.note = std::move(fields[2]);
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        // takeMark runs on the field before it is moved, so the answer kept is the field as
        // takeMark leaves it.
        q.marked[a] = game::takeMark(fields[a + 3]);
        q.answers[a] = std::move(fields[a + 3]);
    }
    return q;
}

}  // namespace

std::vector<Question> parseBank(const std::string& file, const std::vector<std::string>& lines,
                                const BankLayout& layout, Faults& faults)
{
    const auto count = static_cast<long long>(lines.size());
    // The block size is rounded from lines per block; checkLayout reports every count that does
    // not divide evenly.
    const long long size = rtl::Round(static_cast<double>(count) / layout.blockCount);
    checkLayout(file, count, layout, size, faults);

    std::vector<Question> questions;
    questions.reserve(lines.size());
    for (long long i = 0; i < count; ++i) {
        // max(size, 1) avoids dividing by zero when size rounds to 0, and the min sends lines past
        // the last block to the last block. With size 10 and 3 blocks, the 31st line (i = 30)
        // gives 3, which is clamped to 2.
        const long long index = std::min<long long>(i / std::max(size, 1LL), layout.blockCount - 1);
        const int block = layout.firstBlock + static_cast<int>(index);
        // Places number lines from 1.
        questions.push_back(parseLine(Place{file, static_cast<int>(i + 1)}, block, lines[static_cast<std::size_t>(i)], faults));
    }
    return questions;
}

std::string plainLine(const Question& q)
{
    // Rebuilds "text*note*" and then each answer followed by the field end, with kCorrectMark in
    // front of each marked answer.
    std::string line = q.text + game::kFieldEnd + q.note + game::kFieldEnd;
    for (std::size_t a = 0; a < kAnswerCount; ++a) {
        if (q.marked[a])
            line += game::kCorrectMark;
        line += q.answers[a] + game::kFieldEnd;
    }
    return line;
}

void writeBank(const std::string& path, const std::vector<const Question*>& questions)
{
    // Writing goes to a side file, so an error part-way never leaves the target half-written.
    const std::string partial = path + ".partial";
    rtl::TextFile out(partial);
    try {
        out.rewrite();
        for (const Question* q : questions)
            out.writeLn(game::encodeLine(plainLine(*q)));
        out.close();
        // The rename comes only after close succeeds, so the target is replaced by a complete file
        // or not at all.
        std::filesystem::rename(rtl::fileSystemPath(partial), rtl::fileSystemPath(path));
    } catch (...) {
        out.closeQuietly();
        // The error_code overload keeps a failed removal from throwing over the exception being
        // rethrown.
        std::error_code ignored;
        std::filesystem::remove(rtl::fileSystemPath(partial), ignored);
        throw;
    }
}

}  // namespace authoring
