#include "tools/cli.h"

#include "authoring/bank_file.h"
#include "authoring/checker.h"
#include "authoring/csv_questions.h"
#include "authoring/fit_check.h"
#include "authoring/input_files.h"
#include "authoring/source_reader.h"
#include "authoring/source_writer.h"
#include "runtime/in_out_error.h"
#include "tools/system_text_measure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace banktool {

using namespace authoring;

namespace {

constexpr const char* kProgram = "vornaks-bank";

constexpr const char* kHelp = R"(Usage: vornaks-bank build SOURCE... [-o DIR]
       vornaks-bank decode BANK [--first-block N] [-o FILE]
       vornaks-bank check [--bank | --source] [--first-block N] FILE...

Builds the question banks of the game, bank0.txt (blocks 1 to 5, questions 1
to 5) and bank.txt (blocks 6 to 15), from readable sources and CSV tables;
turns a bank back into a source; checks banks and sources.

A CSV table (named .csv) holds one question a row: block, question, answers
A to D, the correct letter, subject, after a header row; comma or semicolon
separated, UTF-8 or Windows-1251, as spreadsheets save it.

Commands:
  build    check the sources together and write DIR/bank0.txt and
           DIR/bank.txt (DIR is the current folder unless given); nothing is
           written while any source has a fault
  decode   write a bank as a readable source to FILE, or to standard output
  check    report every fault of the files, each with file and line, and
           every question or answer too long for the game's window; banks
           and sources are told apart by their content

Options:
  -o, --output PATH    where build writes the banks, or decode the source
      --first-block N  the bank holds blocks N onwards: 1 for the blocks of
                       bank0.txt, 6 for those of bank.txt (needed for a bank
                       under another name)
      --bank           check every FILE as a bank
      --source         check every FILE as a source
  -h, --help           show this text
      --version        show the version

The tool never writes over one of its input files. Exit status: 0 when all
is well, 1 when faults were found or a file could not be read or written,
2 for a wrong command line.
)";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> output;
    std::optional<int> firstBlock;
    std::optional<FileKind> kind;
};

int parseNumber(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError("--first-block needs a number, not \"" + text + "\"");
    return value;
}

Options parseOptions(const std::vector<std::string>& args)
{
    Options o;
    auto value = [&](std::size_t& i, const std::string& name) {
        if (i + 1 >= args.size())
            throw UsageError(name + " needs a value");
        return args[++i];
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string positional;
        if (optionsEnded || a == "-" || !a.starts_with('-')) {
            positional = a;
        } else if (a == "--") {
            optionsEnded = true;
            continue;
        } else if (a == "-o" || a == "--output") {
            o.output = value(i, a);
        } else if (a.starts_with("--output=")) {
            o.output = a.substr(9);
        } else if (a == "--first-block") {
            o.firstBlock = parseNumber(value(i, a));
        } else if (a.starts_with("--first-block=")) {
            o.firstBlock = parseNumber(a.substr(14));
        } else if (a == "--bank" || a == "--source") {
            const FileKind kind = a == "--bank" ? FileKind::Bank : FileKind::Source;
            if (o.kind && *o.kind != kind)
                throw UsageError("--bank and --source exclude each other");
            o.kind = kind;
        } else {
            throw UsageError("unknown option " + a);
        }
        if (positional.empty())
            continue;
        if (o.command.empty())
            o.command = positional;
        else
            o.files.push_back(positional);
    }
    if (o.command.empty())
        throw UsageError("no command given");
    if (o.command != "build" && o.command != "decode" && o.command != "check")
        throw UsageError("unknown command " + o.command);
    if (o.command != "check" && o.kind)
        throw UsageError(o.command + " takes no --bank or --source");
    if (o.command == "build" && o.firstBlock)
        throw UsageError("build takes no --first-block: the blocks come from the sources");
    if (o.command == "check" && o.output)
        throw UsageError("check writes nothing and takes no --output");
    if (o.firstBlock && !layoutByFirstBlock(*o.firstBlock))
        throw UsageError("--first-block is 1 (blocks 1 to 5) or 6 (blocks 6 to 15)");
    if (o.files.empty())
        throw UsageError(o.command + " needs " + (o.command == "build" ? "a source" : "a file"));
    if (o.command == "decode" && o.files.size() > 1)
        throw UsageError("decode takes one bank");
    return o;
}

void refuseInputAsOutput(const std::vector<std::string>& inputs, const std::string& output)
{
    for (const auto& input : inputs)
        if (samePath(input, output))
            throw UsageError(output + " is one of the input files; the tool never writes over its input");
}

std::optional<std::vector<std::string>> readOrReport(const std::string& path, Faults& faults)
{
    try {
        return readLines(path);
    } catch (const rtl::EInOutError& e) {
        faults.add(path, 0, std::string("cannot read: ") + e.what());
        return std::nullopt;
    }
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text;
}

// A table of questions: named .csv, or rows of seven fields and more with
// nothing of a source's form.
bool isCsv(const std::string& file, const std::vector<std::string>& lines)
{
    std::string extension = std::filesystem::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".csv")
        return true;
    const bool sourceLike = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("[block") || l.starts_with("? ") || l.starts_with("\xEF\xBB\xBF[block");
    });
    return !sourceLike && detectKind(file, lines) == FileKind::Source && !lines.empty() && looksLikeCsv(lines.front());
}

int report(const Faults& faults, const char* consequence, std::ostream& err)
{
    if (faults.empty())
        return kExitOk;
    faults.print(err);
    err << kProgram << ": " << faults.size() << (faults.size() == 1 ? " fault" : " faults") << consequence << '\n';
    return kExitFaults;
}

int build(const Options& o, std::ostream& err)
{
    const std::filesystem::path dir = o.output.value_or(".");
    for (const BankLayout& bank : kBanks)
        refuseInputAsOutput(o.files, (dir / bank.fileName).string());

    Faults faults;
    std::vector<Question> questions;
    std::vector<BlockHeader> headers;
    for (const auto& file : o.files) {
        const auto lines = readOrReport(file, faults);
        if (!lines)
            continue;
        if (isCsv(file, *lines)) {
            auto records = csvRecords(file, joined(*lines), headers, faults);
            std::move(records.begin(), records.end(), std::back_inserter(questions));
            continue;
        }
        if (detectKind(file, *lines) == FileKind::Bank) {
            faults.add(file, 0, "this is a bank, not a source; decode it into a source first");
            continue;
        }
        Source source = parseSource(file, *lines, faults);
        std::move(source.questions.begin(), source.questions.end(), std::back_inserter(questions));
        headers.insert(headers.end(), source.headers.begin(), source.headers.end());
    }
    checkQuestions(questions, faults);
    checkBlocks(questions, headers, true, o.files.front(), faults);
    checkRepeats(questions, faults);
    if (!faults.empty())
        return report(faults, "; no bank written", err);

    for (const BankLayout& bank : kBanks) {
        std::vector<const Question*> lines;
        for (const Question& q : questions)
            if (bank.holds(q.block))
                lines.push_back(&q);
        std::stable_sort(lines.begin(), lines.end(), [](const Question* a, const Question* b) { return a->block < b->block; });
        const std::string path = (dir / bank.fileName).string();
        try {
            std::filesystem::create_directories(dir);
            writeBank(path, lines);
        } catch (const std::exception& e) {
            err << kProgram << ": cannot write " << path << ": " << e.what() << '\n';
            return kExitFaults;
        }
    }
    return kExitOk;
}

int decode(const Options& o, std::ostream& out, std::ostream& err)
{
    const std::string& file = o.files.front();
    if (o.output)
        refuseInputAsOutput(o.files, *o.output);

    Faults faults;
    const auto lines = readOrReport(file, faults);
    if (!lines)
        return report(faults, "", err);
    if (detectKind(file, *lines) == FileKind::Source) {
        faults.add(file, 0, "this is a source, not a bank");
        return report(faults, "", err);
    }
    const BankLayout* layout = o.firstBlock ? layoutByFirstBlock(*o.firstBlock) : layoutByName(file);
    if (!layout)
        throw UsageError("cannot tell which blocks " + file + " holds; give --first-block 1 or 6");
    const auto questions = parseBank(file, *lines, *layout, faults);
    if (o.output) {
        std::ofstream target(*o.output, std::ios::binary | std::ios::trunc);
        writeSource(target, questions);
        target.close();
        if (!target) {
            err << kProgram << ": cannot write " << *o.output << '\n';
            return kExitFaults;
        }
    } else {
        writeSource(out, questions);
    }
    return report(faults, "", err);
}

int check(const Options& o, std::ostream& err)
{
    const BankLayout* forced = o.firstBlock ? layoutByFirstBlock(*o.firstBlock) : nullptr;
    Faults faults;
    std::vector<Question> sources, banks;
    std::vector<BlockHeader> headers;
    for (const auto& file : o.files) {
        const auto lines = readOrReport(file, faults);
        if (!lines)
            continue;
        if (o.kind.value_or(detectKind(file, *lines)) == FileKind::Source) {
            Source source = parseSource(file, *lines, faults);
            std::move(source.questions.begin(), source.questions.end(), std::back_inserter(sources));
            headers.insert(headers.end(), source.headers.begin(), source.headers.end());
            continue;
        }
        const BankLayout* layout = forced ? forced : layoutByName(file);
        if (!layout) {
            faults.add(file, 0, "a bank under another name than bank0.txt or bank.txt; give --first-block 1 or 6");
            continue;
        }
        auto bankQuestions = parseBank(file, *lines, *layout, faults);
        std::move(bankQuestions.begin(), bankQuestions.end(), std::back_inserter(banks));
    }
    checkQuestions(sources, faults);
    checkQuestions(banks, faults);
    checkBlocks(sources, headers, false, "", faults);
    checkRepeats(sources, faults);
    checkRepeats(banks, faults);
    std::optional<std::string> noFont;
    try {
        // The fonts do not change while the process runs; tests and the
        // fuzzer run many checks in one. A failed opening is tried again.
        static const FitCheck fit(openSystemTextMeasure);
        fit.check(sources, faults);
        fit.check(banks, faults);
    } catch (const FontNotFound& e) {
        noFont = e.what();
    }
    const int status = report(faults, "", err);
    if (!noFont)
        return status;
    err << kProgram << ": " << *noFont << "; whether questions and answers fit was not checked\n";
    return kExitFaults;
}

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto end = std::find(args.begin(), args.end(), "--");
    if (std::find_if(args.begin(), end, [](const auto& a) { return a == "-h" || a == "--help"; }) != end) {
        out << kHelp;
        return kExitOk;
    }
    if (std::find(args.begin(), end, "--version") != end) {
        out << kProgram << ' ' << VORNAKS_VERSION << '\n';
        return kExitOk;
    }
    try {
        const Options o = parseOptions(args);
        if (o.command == "build")
            return build(o, err);
        if (o.command == "decode")
            return decode(o, out, err);
        return check(o, err);
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.what() << "\nTry \"" << kProgram << " --help\".\n";
        return kExitUsage;
    }
}

}  // namespace banktool
