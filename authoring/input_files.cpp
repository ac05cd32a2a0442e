#include "authoring/input_files.h"

#include "game/question_codec.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <filesystem>

namespace authoring {

namespace {

bool decodesToFields(std::string_view stored)
{
    std::string plain;
    game::decodeInto(stored, plain);
    return std::count(plain.begin(), plain.end(), game::kFieldEnd) >= game::kFieldCount - 1;
}

}  // namespace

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
    return (filled > 0 && fielded * 2 > filled) || layoutByName(path) ? FileKind::Bank : FileKind::Source;
}

const BankLayout* layoutByName(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    for (const auto& bank : kBanks)
        if (name == bank.fileName)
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

bool samePath(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec))
        return true;
    const auto ca = std::filesystem::weakly_canonical(a, ec);
    if (ec)
        return false;
    const auto cb = std::filesystem::weakly_canonical(b, ec);
    return !ec && ca == cb;
}

}  // namespace authoring
