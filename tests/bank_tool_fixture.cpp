/*
 * Runs the tool's entry point in-process with string streams in place of standard output and
 * error, keeping the exit status and both texts, and builds the sources and scrambled banks the
 * tests feed it. faultLines() then splits err into the per-file faults the tests compare.
 */
#include "tests/bank_tool_fixture.h"

#include "game/question_codec.h"
#include "runtime/cp1251.h"

#include <sstream>

namespace bank_tool_testing {

std::vector<std::string> ToolRun::faultLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    // Lines led by the program name are closing counts or usage messages, not faults.
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("vornaks-bank: "))
            lines.push_back(line);
    return lines;
}

ToolRun runTool(const std::vector<std::string>& args, banktool::Language language)
{
    std::ostringstream out, err;
    ToolRun run;
    run.status = banktool::runTool(args, out, err, language);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string record(const std::string& question, const std::string& marks, const std::string& note)
{
    static const char* const answers[] = {"раз", "два", "три", "четыре"};
    std::string text = "? " + question + "\n= " + note + "\n";
    for (std::size_t a = 0; a < 4; ++a)
        text += std::string(1, marks.at(a)) + " " + answers[a] + "\n";
    return text;
}

std::string canonicalSource(int first, int last, int perBlock)
{
    std::string text;
    for (int block = first; block <= last; ++block) {
        if (block != first)
            text += "\n";
        text += "[block " + std::to_string(block) + "]\n";
        for (int n = 1; n <= perBlock; ++n) {
            const std::string id = std::to_string(block) + "." + std::to_string(n);
            text += "\n? Вопрос №" + id + " — «ёлка» at 5 °C for 2 €?\n";
            text += block % 2 == 0 ? "=\n" : "= тема " + id + "\n";
            for (int a = 0; a < 4; ++a)
                text += std::string(a == (block + n) % 4 ? "+" : "-") + " ответ " + id + static_cast<char>('A' + a) + "\n";
        }
    }
    return text;
}

std::string bankOf(const std::vector<std::string>& plainLines)
{
    std::string bytes;
    for (const auto& line : plainLines)
        bytes += game::encodeLine(line) + "\r\n";
    return bytes;
}

std::string plainQuestion(int n, int correct)
{
    std::string line = "Вопрос " + std::to_string(n) + "*тема*";
    for (int a = 1; a <= 4; ++a)
        line += (a == correct ? "#" : "") + std::string("ответ ") + std::to_string(n) + static_cast<char>('A' + a - 1) + "*";
    // Converted to Windows-1251 so encodeLine gets the bytes a bank holds.
    return rtl::utf8ToCp1251(line);
}

}  // namespace bank_tool_testing
