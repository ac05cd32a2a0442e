/*
 * Turns raw CSV bytes into UTF-8, picks the separator from the first row, splits the text into
 * rows of fields, and writes rows back. csvTextToUtf8 runs first: a byte order mark is dropped,
 * valid UTF-8 is kept as it is, and anything else is converted as Windows-1251. parseCsv numbers
 * rows by their starting line and records the first quote left unclosed. csvRow writes line breaks
 * inside a cell as CR LF, and parseCsv reads them back as LF, so a field keeps its breaks through
 * a round trip.
 */
#include "authoring/csv.h"

#include "runtime/cp1251.h"

namespace authoring {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const std::size_t more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
        // A stray continuation byte or a lead above 0xF7 gives 9, and 0xC0 or 0xC1 can only start
        // an overlong form. For a lead byte, the bound test fails when its last byte would lie
        // past the end; a plain ASCII byte never fails it.
        if (more == 9 || (more == 1 && c < 0xC2) || i + more >= bytes.size() + (more == 0 ? 1 : 0))
            return false;
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

}  // namespace

std::string csvTextToUtf8(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        return std::string(bytes.substr(kByteOrderMark.size()));
    if (isUtf8(bytes))
        return std::string(bytes);
    // Every byte but 0x98 has a character in Windows-1251; that one becomes
    // the replacement character rather than failing the whole file.
    std::string out;
    std::size_t start = 0;
    // The text is cut at each 0x98 and each piece converted alone, with U+FFFD in place of the cut
    // byte; i runs to size so that the last piece is converted too. For example, "ab\x98c" gives
    // "ab", U+FFFD, "c".
    for (std::size_t i = 0; i <= bytes.size(); ++i)
        if (i == bytes.size() || static_cast<unsigned char>(bytes[i]) == 0x98) {
            out += rtl::cp1251ToUtf8(bytes.substr(start, i - start));
            if (i < bytes.size())
                out += "\xEF\xBF\xBD";
            start = i + 1;
        }
    return out;
}

char detectSeparator(std::string_view text)
{
    int semicolons = 0, commas = 0;
    bool quoted = false;
    // A doubled quote inside a quoted field toggles twice and leaves quoted unchanged.
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == ',')
            ++commas;
    }
    // A tie, including a row with neither separator, gives ';'.
    return commas > semicolons ? ',' : ';';
}

CsvTable parseCsv(std::string_view text, char separator)
{
    CsvTable table;
    table.separator = separator;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        std::string field;
        bool endOfRow = false;
        while (!endOfRow) {
            if (i < text.size() && text[i] == '"') {
                // A quoted field: up to the lone closing quote; "" is a quote.
                const int opened = line;
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == '\r' && i < text.size() && text[i] == '\n')
                        continue;  // a line break inside is kept as LF
                    // line keeps counting breaks inside quotes, so later rows get their true line
                    // numbers.
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                if (!closed && table.unclosedQuoteLine == 0)
                    table.unclosedQuoteLine = opened;
            }
            // Unquoted text, or what follows a closing quote, up to the separator.
            while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            row.fields.push_back(std::move(field));
            field.clear();
            // A separator at the very end of a line still leaves one more, empty, field.
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            if (i < text.size() && text[i] == '\r')
                ++i;
            if (i < text.size() && text[i] == '\n')
                ++i;
            ++line;
            endOfRow = true;
        }
        // An empty line yields one empty field. It is dropped, but line has still been advanced
        // for it.
        const bool blank = row.fields.size() == 1 && row.fields.front().empty();
        if (!blank)
            table.rows.push_back(std::move(row));
    }
    return table;
}

std::string csvRow(const std::vector<std::string>& fields, char separator)
{
    std::string out;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0)
            out += separator;
        const std::string& text = fields[f];
        // A field is quoted when it holds a quote, a break or the separator, or starts or ends
        // with a space.
        const bool quote = text.find_first_of(std::string("\"\r\n") + separator) != std::string::npos ||
                           text.starts_with(' ') || text.ends_with(' ');
        if (!quote) {
            out += text;
            continue;
        }
        out += '"';
        for (const char c : text) {
            if (c == '\n')
                out += "\r\n";  // as spreadsheets write a break in a cell
            else
                out += c;
            // Each quote is written twice, as parseCsv expects inside a quoted field.
            if (c == '"')
                out += '"';
        }
        out += '"';
    }
    return out + "\r\n";
}

}  // namespace authoring
