/*
 * Writes questions back as source text in UTF-8. Each block gets a header, and each question gets
 * a line per part, its text turned from Windows-1251 as it is written.
 */
#include "tools/source_writer.h"

#include "runtime/cp1251.h"
#include "tools/source_reader.h"

namespace banktool {

namespace {

// Text the reader has already reported as faulty may hold bytes without a
// Unicode form; those become '?' so that the rest can still be read.
std::string toUtf8(std::string_view cp1251)
{
    std::string out;
    std::size_t offset = 0;
    // On a CodecError at offset k, the k bytes before it are turned, '?' stands for the bad byte,
    // and the rest is tried again. With the bad byte at 3 of 10, bytes 0–2 are turned, then '?',
    // then bytes 4–9.
    while (offset < cp1251.size()) {
        try {
            out += rtl::cp1251ToUtf8(cp1251.substr(offset));
            break;
        } catch (const rtl::CodecError& e) {
            out += rtl::cp1251ToUtf8(cp1251.substr(offset, e.offset()));
            out += '?';
            offset += e.offset() + 1;
        }
    }
    return out;
}

void writeLine(std::ostream& out, char marker, std::string_view text)
{
    out << marker;
    if (!text.empty())
        out << ' ' << toUtf8(text);
    out << '\n';
}

}  // namespace

void writeSource(std::ostream& out, const std::vector<Question>& questions)
{
    // Starts at 0 so the first question opens a header, except a question of block 0, which gets
    // none. A blank line comes before each question and between blocks.
    int block = 0;
    for (const Question& q : questions) {
        if (q.block != block) {
            if (block != 0)
                out << '\n';
            block = q.block;
            out << "[block " << block << "]\n";
        }
        out << '\n';
        // An incomplete question is written as a comment line with its file, line and raw text.
        if (!q.complete) {
            out << kCommentMarker << ' ' << q.place.file << ':' << q.place.line
                << " is no question: " << toUtf8(q.plainLine) << '\n';
            continue;
        }
        writeLine(out, kQuestionMarker, q.text);
        // The note line is always written; an empty note gives the marker alone.
        writeLine(out, kNoteMarker, q.note);
        for (std::size_t a = 0; a < kAnswerCount; ++a)
            writeLine(out, q.marked[a] ? kRightMarker : kWrongMarker, q.answers[a]);
    }
}

}  // namespace banktool
