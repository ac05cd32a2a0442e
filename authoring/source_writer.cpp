/*
 * Writes questions in the readable source form that parseSource reads, each text converted to
 * UTF-8.
 */
#include "authoring/source_writer.h"

#include "authoring/source_reader.h"

namespace authoring {

namespace {

void writeLine(std::ostream& out, char marker, std::string_view text)
{
    out << marker;
    // An empty text gives the bare marker, which the reader takes as an empty field.
    if (!text.empty())
        out << ' ' << utf8Of(text);
    out << '\n';
}

}  // namespace

void writeSource(std::ostream& out, const std::vector<Question>& questions)
{
    int block = 0;
    for (const Question& q : questions) {
        // block starts at 0, so the first question gets a header unless its own block is 0.
        if (q.block != block) {
            if (block != 0)
                out << '\n';
            block = q.block;
            out << "[block " << block << "]\n";
        }
        // A blank line before each record keeps records apart, since the reader reports a question
        // line right after a full record as run together.
        out << '\n';
        if (!q.complete) {
            // The line starts with kCommentMarker, so reading the source back skips it.
            out << kCommentMarker << ' ' << q.place.file << ':' << q.place.line
                << " is no question: " << utf8Of(q.plainLine) << '\n';
            continue;
        }
        writeLine(out, kQuestionMarker, q.text);
        writeLine(out, kNoteMarker, q.note);
        for (std::size_t a = 0; a < kAnswerCount; ++a)
            writeLine(out, q.marked[a] ? kRightMarker : kWrongMarker, q.answers[a]);
    }
}

}  // namespace authoring
