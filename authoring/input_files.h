#pragma once
// Reading the files the tool is given and telling what they are: a
// readable source or a bank, and for a bank which blocks it holds.

#include "authoring/question.h"
#include "authoring/text_encoding.h"

#include <optional>
#include <string>
#include <vector>

namespace authoring {

enum class FileKind { Source, Bank };

// The lines of a file without their terminators, read the way the game
// reads a bank. Raises rtl::EInOutError.
std::vector<std::string> readLines(const std::string& path);

// A file as the tool takes it: a bank's stored lines, or a source's lines
// as UTF-8 whatever encoding it was saved in.
struct InputFile {
    FileKind kind;
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Utf8;  // of a source
};

// Reads the file, of the given kind or the kind its content shows. File
// names are UTF-8. Raises rtl::EInOutError.
InputFile readInput(const std::string& path, std::optional<FileKind> kind = std::nullopt);

// A source has "[block N]" headers or "? " question lines. Any other file is
// a bank when most of its lines decode to '*'-closed fields or when it bears
// a bank's name, and a source otherwise.
FileKind detectKind(const std::string& path, const std::vector<std::string>& lines);

// bank0.txt holds blocks 1 to 5 and bank.txt 6 to 15; nullptr for other names.
const BankLayout* layoutByName(const std::string& path);
// The bank whose first block this is; nullptr if none.
const BankLayout* layoutByFirstBlock(int firstBlock);

// True when both paths name the same file, whether or not it exists yet.
bool samePath(const std::string& a, const std::string& b);

}  // namespace authoring
