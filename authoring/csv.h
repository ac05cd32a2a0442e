#pragma once
// CSV as spreadsheets write it: comma or semicolon between fields, fields
// in double quotes holding separators, line breaks and doubled quotes, rows
// ended by LF or CR LF; UTF-8 with or without a byte order mark, or
// Windows-1251 as Excel saves it on a Russian Windows.

#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct CsvRow {
    int line = 0;  // where the row starts, from 1
    std::vector<std::string> fields;
};

struct CsvTable {
    char separator = ';';
    std::vector<CsvRow> rows;
    // A quoted field left open at the end of the text: the line it started on; 0 when none.
    int unclosedQuoteLine = 0;
};

// The text as UTF-8: a byte order mark is dropped; text that is not UTF-8
// is taken as Windows-1251.
std::string csvTextToUtf8(std::string_view bytes);

// ';' or ',': the one outside quotes more often on the first row.
char detectSeparator(std::string_view text);

// Splits UTF-8 text into rows and fields. Blank lines are skipped.
CsvTable parseCsv(std::string_view text, char separator);

// One row, fields quoted where they need it, ended by CR LF.
std::string csvRow(const std::vector<std::string>& fields, char separator);

}  // namespace authoring
