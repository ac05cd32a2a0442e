/*
 * Parses the readable source line by line into questions and block headers, reporting each fault
 * of form or character as it goes. parseSource feeds numbered lines to a Parser, which keeps the
 * current block and at most one open record; a blank line, a header, a new question line or the
 * end of input closes that record. A closed record is kept even when broken, with complete false;
 * a record that never had a question line is dropped. Each text is converted to Windows-1251 as it
 * is stored.
 */
#include "authoring/source_reader.h"

#include "authoring/fault_texts.h"
#include "authoring/format_fault_texts.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"

#include <optional>

namespace authoring {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderStart = "[block ";
constexpr int kRecordLines = 6;

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes, before the offset, plus one.
int columnAt(std::string_view line, std::size_t offset)
{
    // For example, "яx" with offset 2 (the two bytes of я) gives column 2: the lead byte adds one
    // and its continuation byte adds nothing.
    int column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i)
        column += isContinuationByte(line[i]) ? 0 : 1;
    return column;
}

// Length of the UTF-8 sequence starting at the offset, for stepping past a
// character that cannot be converted; 1 for a stray byte.
std::size_t sequenceLength(std::string_view text, std::size_t offset)
{
    // Counts the byte at the offset and every continuation byte after it, stopping at the end of
    // the text.
    std::size_t n = 1;
    while (offset + n < text.size() && isContinuationByte(text[offset + n]))
        ++n;
    return n;
}

class Parser {
public:
    Parser(const std::string& file, Faults& faults) : file_(file), faults_(faults) {}

    void line(int number, std::string_view text);
    Source finish();

private:
    // lines counts the record lines taken so far; broken makes later lines of the record be
    // skipped; counted is false only for a record opened by a line without a question line, and
    // endRecord then drops it.
    struct Record {
        Question question;
        int lines = 0;
        bool broken = false;
        bool counted = true;
    };

    void fault(int line, std::string message) { faults_.add(file_, line, std::move(message)); }
    void fault(int line, FormatFault kind) { fault(line, formatFaultText(kind, language())); }
    Language language() const { return faults_.language(); }
    void header(int number, std::string_view text);
    void recordLine(int number, std::string_view text);
    void endRecord();
    std::string convert(int number, std::string_view line, std::size_t textStart);

    const std::string& file_;
    Faults& faults_;
    Source source_;
    std::optional<Record> record_;
    int block_ = 0;  // -1 after a broken header, already reported
};

void Parser::line(int number, std::string_view text)
{
    if (number == 1 && text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // A comment line leaves the open record open, so comments may stand between the lines of a
    // record.
    if (text.starts_with(kCommentMarker))
        return;
    if (isBlank(text)) {
        endRecord();
        return;
    }
    // Any line starting with '[' is taken as a header, and the record before it is closed first.
    if (text.starts_with('[')) {
        endRecord();
        header(number, text);
        return;
    }
    recordLine(number, text);
}

void Parser::header(int number, std::string_view text)
{
    // Set before checking, so after a faulty header the following questions get block 0 without a
    // second QuestionBeforeHeader fault.
    block_ = -1;
    const auto close = text.find(']');
    // After the closing bracket only spaces or tabs may follow.
    if (!text.starts_with(kHeaderStart) || close == std::string_view::npos || !isBlank(text.substr(close + 1))) {
        fault(number, FormatFault::ExpectedHeader);
        return;
    }
    const std::string_view digits = text.substr(kHeaderStart.size(), close - kHeaderStart.size());
    int block = 0;
    for (const char c : digits) {
        // A non-digit, or a value already past kLastBlock, sets block to 0 and stops, so a long
        // run of digits cannot overflow and both cases fail the range test below, as an empty
        // number does.
        if (c < '0' || c > '9' || block > kLastBlock) {
            block = 0;
            break;
        }
        block = block * 10 + (c - '0');
    }
    if (digits.empty() || block < kFirstBlock || block > kLastBlock) {
        fault(number, FormatFault::BlockOutOfRange);
        return;
    }
    block_ = block;
    source_.headers.push_back(BlockHeader{block, Place{file_, number}});
}

void Parser::recordLine(int number, std::string_view text)
{
    // The line is not empty here, since line() handles blank lines before calling this.
    const char marker = text.front();
    const bool isAnswer = marker == kRightMarker || marker == kWrongMarker;
    if (marker != kQuestionMarker && marker != kNoteMarker && !isAnswer) {
        fault(number, FormatFault::LineWithoutMarker);
        if (record_)
            record_->broken = true;
        return;
    }

    if (marker == kQuestionMarker) {
        // A full, unbroken record followed by a question line with no blank line between is
        // reported as run together; the earlier record is still kept.
        if (record_ && record_->lines == kRecordLines && !record_->broken)
            fault(number, FormatFault::RecordsRunTogether);
        endRecord();
        record_ = Record{};
        record_->question.place = Place{file_, number};
        record_->question.block = block_ > 0 ? block_ : 0;
        if (block_ == 0) {
            fault(number, FormatFault::QuestionBeforeHeader);
            // Setting -1 reports QuestionBeforeHeader once, not for every question that comes
            // before the first header.
            block_ = -1;
        }
    } else if (!record_) {
        // A note or answer line with no open record opens a broken, uncounted record, so the rest
        // of its lines are skipped without further faults until the record ends.
        fault(number, FormatFault::RecordWithoutQuestion);
        record_ = Record{};
        record_->broken = true;
        record_->counted = false;
        return;
    }

    Record& r = *record_;
    if (r.broken)
        return;
    // Positions 0 and 1 are the question and the note, 2 to 5 the answers A to D.
    const int position = r.lines++;
    if (position >= kRecordLines) {
        fault(number, FormatFault::FifthAnswer);
        r.broken = true;
        return;
    }
    if (position == 1 && marker != kNoteMarker) {
        fault(number, FormatFault::SecondLineNotNote);
        r.broken = true;
        return;
    }
    if (position >= 2 && !isAnswer) {
        fault(number, FormatFault::AnswerLineExpected);
        r.broken = true;
        return;
    }
    // A marker must be followed by a space when more text follows; a line holding only the marker
    // gives an empty field.
    if (text.size() > 1 && text[1] != ' ') {
        fault(number, markerSpaceText(marker, language()));
        r.broken = true;
        return;
    }

    // The text starts after the marker and its space; for a one-character line it starts at 1 and
    // is empty.
    std::string converted = convert(number, text, std::min<std::size_t>(2, text.size()));
    Question& q = r.question;
    if (position == 0) {
        q.text = std::move(converted);
    } else if (position == 1) {
        q.note = std::move(converted);
    } else {
        const auto a = static_cast<std::size_t>(position - 2);
        // An answer starting with the correct mark is reported but still stored as written.
        if (converted.starts_with(game::kCorrectMark))
            fault(number, hashAnswerText(language()));
        q.answers[a] = std::move(converted);
        q.answerLines[a] = number;
        q.marked[a] = marker == kRightMarker;
    }
}

void Parser::endRecord()
{
    if (!record_)
        return;
    Record& r = *record_;
    // A record that ends before its sixth line is reported at its question line, with the number
    // of lines it had.
    if (!r.broken && r.lines < kRecordLines) {
        fault(r.question.place.line, recordCutShortText(r.lines, language()));
        r.broken = true;
    }
    // A broken record is still kept, with complete false, so its place stays among the questions.
    r.question.complete = !r.broken;
    if (r.counted)
        source_.questions.push_back(std::move(r.question));
    record_.reset();
}

// The Windows-1251 form of the text from textStart, reporting each character
// that the bank cannot hold (and putting '?' in its place) and each '*',
// which would end the field early.
std::string Parser::convert(int number, std::string_view line, std::size_t textStart)
{
    std::string out;
    std::size_t offset = textStart;
    // Converts as much as one call allows; on a CodecError the good part before e.offset() is
    // converted, '?' is added, the bad sequence is reported with its column, and conversion
    // resumes after it.
    while (offset < line.size()) {
        try {
            out += rtl::utf8ToCp1251(line.substr(offset));
            break;
        } catch (const rtl::CodecError& e) {
            const std::size_t bad = offset + e.offset();
            // The stand-in keeps the text from looking empty to later checks.
            out += rtl::utf8ToCp1251(line.substr(offset, e.offset())) + '?';
            const std::size_t length = sequenceLength(line, bad);
            const std::string column = columnPrefix(columnAt(line, bad), language());
            // A lone byte of 0x80 or more with no continuation is reported as not UTF-8; any other
            // sequence is reported as a character the bank cannot hold, shown in the message.
            if (length == 1 && static_cast<unsigned char>(line[bad]) >= 0x80)
                fault(number, column + formatFaultText(FormatFault::NotUtf8, language()));
            else
                fault(number, column + badCharacterText(std::string(line.substr(bad, length)), language()));
            offset = bad + length;
        }
    }
    // Scans the original UTF-8 bytes, so control characters and the field end are reported even
    // when conversion succeeded; every byte of a multi-byte character is 0x80 or more, so none of
    // them matches.
    for (std::size_t i = textStart; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::string column = columnPrefix(columnAt(line, i), language());
        if (c < 32)
            fault(number, column + controlCharacterText(std::string(1, line[i]), language()));
        else if (c == game::kFieldEnd)
            fault(number, column + starText(language()));
    }
    return out;
}

Source Parser::finish()
{
    // Closes the last record, which no blank line or header followed.
    endRecord();
    return std::move(source_);
}

}  // namespace

Source parseSource(const std::string& file, const std::vector<std::string>& lines, Faults& faults)
{
    Parser parser(file, faults);
    // Line numbers start at 1, which the byte order mark check in line() depends on.
    int number = 0;
    for (const auto& line : lines)
        parser.line(++number, line);
    return parser.finish();
}

}  // namespace authoring
