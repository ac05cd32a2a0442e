/*
 * Reads the files the tool is given and sorts them into readable sources and encoded banks.
 * readInput looks at the raw bytes first, and a UTF-16 mark makes the file a source. Otherwise,
 * unless the caller named the kind, the file is read as bank lines and detectKind decides. A file
 * judged a source is then decoded to UTF-8 from the bytes already read and split into lines.
 */
#include "authoring/input_files.h"

#include "game/question_codec.h"
#include "runtime/file_system_path.h"
#include "runtime/os_file.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace authoring {

namespace {

bool decodesToFields(std::string_view stored)
{
    std::string plain;
    game::decodeInto(stored, plain);
    // One terminator fewer than kFieldCount is enough for a line to count as fielded.
    return std::count(plain.begin(), plain.end(), game::kFieldEnd) >= game::kFieldCount - 1;
}

std::string readBytes(const std::string& path)
{
    const rtl::os::FileHandle file = rtl::os::openFile(path, rtl::os::Access::Read);
    std::string bytes;
    try {
        std::array<char, 64 * 1024> chunk;
        while (const std::size_t got = rtl::os::readFile(file, chunk.data(), chunk.size()))
            bytes.append(chunk.data(), got);
    } catch (...) {
        rtl::os::closeFile(file);
        throw;
    }
    rtl::os::closeFile(file);
    return bytes;
}

// Lines end at LF or CR LF, and a CR elsewhere is dropped, as the game
// reads its files.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // A last line without LF is kept. The empty text after a final LF is not, so "a\n" gives one
    // line and "a\n\n" gives two.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

bool startsWithUtf16Mark(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

InputFile readInput(const std::string& path, std::optional<FileKind> kind)
{
    const std::string bytes = readBytes(path);
    // A UTF-16 file is never read as bank lines, because its bytes would not split the way the
    // game reads them.
    if (!kind && startsWithUtf16Mark(bytes))
        kind = FileKind::Source;
    if (kind != FileKind::Source) {
        InputFile file{FileKind::Bank, readLines(path)};
        // A kind the caller named wins. Otherwise detectKind decides, and a file it calls a source
        // falls through to be decoded below.
        file.kind = kind.value_or(detectKind(path, file.lines));
        if (file.kind == FileKind::Bank)
            return file;
    }
    DecodedText text = decodeText(bytes);
    return InputFile{FileKind::Source, splitLines(text.utf8), text.encoding};
}

std::vector<std::string> readLines(const std::string& path)
{
    rtl::TextFile in(path);
    in.reset();
    std::vector<std::string> lines;
    while (!in.eof())
        lines.push_back(in.readLn());
    in.close();
    return lines;
}

FileKind detectKind(const std::string& path, const std::vector<std::string>& lines)
{
    int filled = 0, fielded = 0;
    for (const auto& line : lines) {
        if (line.starts_with("[block") || line.starts_with("? "))
            return FileKind::Source;
        if (line.empty())
            continue;
        ++filled;
        fielded += decodesToFields(line) ? 1 : 0;
    }
    // 10 filled lines with 6 fielded give 12 > 10, so the file is a bank. 5 of 10 give 10, which
    // is not more, so only a bank's file name could still make it one. A file of empty lines has
    // filled 0.
    return (filled > 0 && fielded * 2 > filled) || layoutByName(path) ? FileKind::Bank : FileKind::Source;
}

const BankLayout* layoutByName(const std::string& path)
{
    const std::filesystem::path name = rtl::fileSystemPath(path).filename();
    for (const auto& bank : kBanks)
        if (name == std::filesystem::path(bank.fileName))
            return &bank;
    return nullptr;
}

const BankLayout* layoutByFirstBlock(int firstBlock)
{
    for (const auto& bank : kBanks)
        if (bank.firstBlock == firstBlock)
            return &bank;
    return nullptr;
}

bool samePath(const std::string& utf8A, const std::string& utf8B)
{
    const std::filesystem::path a = rtl::fileSystemPath(utf8A), b = rtl::fileSystemPath(utf8B);
    std::error_code ec;
    // equivalent fails and sets ec when either file is missing, so the comparison falls back to
    // normalised paths, which need no existing file.
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec)
        return false;
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

}  // namespace authoring
