/*
 * Runs the bank tool's command line. run answers --help and --version first. parseOptions turns
 * the remaining arguments into an Options value and rejects wrong combinations by throwing
 * UsageError. One of build, decode or check then does the work. Each command reads its files
 * through readOrReport and collects faults in one Faults list instead of stopping at the first.
 * report then prints them and chooses the exit status. A UsageError unwinds to run, which prints a
 * pointer to --help and returns kExitUsage, while read and write failures end in kExitFaults.
 */
#include "tools/cli.h"

#include "authoring/bank_file.h"
#include "authoring/checker.h"
#include "authoring/csv_questions.h"
#include "authoring/fit_check.h"
#include "authoring/input_files.h"
#include "authoring/source_reader.h"
#include "authoring/source_writer.h"
#include "runtime/file_system_path.h"
#include "runtime/in_out_error.h"
#include "runtime/whole_file.h"
#include "tools/system_text_measure.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace banktool {

using namespace authoring;

namespace {

constexpr const char* kProgram = "vornaks-bank";

// Thrown anywhere below run for a wrong command line and caught only in run. A throw from inside a
// command, as decode does for an unknown layout, therefore also ends in kExitUsage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// command is the first positional argument and files holds the rest in the order given; output,
// firstBlock and kind stay empty unless their option appears.
struct Options {
    std::string command;
    std::vector<std::string> files;
    std::optional<std::string> output;
    std::optional<int> firstBlock;
    std::optional<FileKind> kind;
};

// A file name in a folder, in the system's own form ("out\bank0.txt" on
// Windows), kept as UTF-8.
std::string inFolder(const std::string& folder, const char* name)
{
    // preferred_separator has the path's character type, wide on Windows; both separators are
    // ASCII, so the cast to char keeps them.
    const auto separator = static_cast<char>(std::filesystem::path::preferred_separator);
    // An empty folder and "." both give a path starting with "." and the separator, e.g.
    // "./bank0.txt" where the separator is '/'.
    if (folder.empty() || folder == ".")
        return std::string(".") + separator + name;
    const char last = folder.back();
    // A trailing '/' or separator is not doubled: "out/" with "bank.txt" gives "out/bank.txt", and
    // "out" gives "out", the separator and "bank.txt".
    return last == '/' || last == separator ? folder + name : folder + separator + name;
}

class Tool {
public:
    // Only references to the streams are kept, so they must outlive the Tool; runTool builds one
    // for a single call.
    Tool(Language language, std::ostream& out, std::ostream& err) : t_(language), out_(out), err_(err) {}

    int run(const std::vector<std::string>& args);

private:
    int parseNumber(const std::string& text) const;
    Options parseOptions(const std::vector<std::string>& args) const;
    void refuseInputAsOutput(const std::vector<std::string>& inputs, const std::string& output) const;
    std::optional<InputFile> readOrReport(const std::string& path, std::optional<FileKind> kind, Faults& faults) const;
    // Prints the faults and their count with what follows from them.
    int report(const Faults& faults, const char* consequence) const;
    std::string blocksOf(const BankLayout& bank) const;

    int build(const Options& o);
    int decode(const Options& o);
    int check(const Options& o);

    Words t_;
    std::ostream& out_;
    std::ostream& err_;
};

int Tool::parseNumber(const std::string& text) const
{
    int value = 0;
    // from_chars takes no leading spaces or plus sign. An empty or non-numeric text, a value out
    // of int's range, and trailing text such as "6x" all fail the test below.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        throw UsageError(t_("--first-block needs a number, not \"", "--first-block требует число, а не «") + text +
                         t_("\"", "»"));
    return value;
}

Options Tool::parseOptions(const std::vector<std::string>& args) const
{
    Options o;
    // Takes the next argument and moves the loop index past it, so "-o -x" takes "-x" as the path;
    // an option that is the last argument is a usage error.
    auto value = [&](std::size_t& i, const std::string& name) {
        if (i + 1 >= args.size())
            throw UsageError(name + t_(" needs a value", ": не указано значение"));
        return args[++i];
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string positional;
        // A lone "-" is positional, and after "--" every argument is, so "check -- -odd.txt"
        // checks a file named "-odd.txt".
        if (optionsEnded || a == "-" || !a.starts_with('-')) {
            positional = a;
        } else if (a == "--") {
            optionsEnded = true;
            continue;
        } else if (a == "-o" || a == "--output") {
            o.output = value(i, a);
        } else if (a.starts_with("--output=")) {
            // 9 is the length of "--output=", so "--output=" alone sets an empty path; 14 below is
            // the length of "--first-block=".
            o.output = a.substr(9);
        } else if (a == "--first-block") {
            o.firstBlock = parseNumber(value(i, a));
        } else if (a.starts_with("--first-block=")) {
            o.firstBlock = parseNumber(a.substr(14));
        } else if (a == "--bank" || a == "--source") {
            const FileKind kind = a == "--bank" ? FileKind::Bank : FileKind::Source;
            // Giving the same one of --bank and --source twice is accepted; only mixing the two
            // fails.
            if (o.kind && *o.kind != kind)
                throw UsageError(t_("--bank and --source exclude each other", "--bank и --source исключают друг друга"));
            o.kind = kind;
        } else {
            throw UsageError(t_("unknown option ", "неизвестный параметр ") + a);
        }
        // Options leave positional empty and skip to the next argument; an empty argument "" ends
        // up here too and is dropped.
        if (positional.empty())
            continue;
        if (o.command.empty())
            o.command = positional;
        else
            o.files.push_back(positional);
    }
    // These rules run after the whole list is read and in this order, so the first rule broken
    // decides the message; "build --bank" is told it takes no --bank before it is told it lacks a
    // source.
    if (o.command.empty())
        throw UsageError(t_("no command given", "не указана команда"));
    if (o.command != "build" && o.command != "decode" && o.command != "check")
        throw UsageError(t_("unknown command ", "неизвестная команда ") + o.command);
    if (o.command != "check" && o.kind)
        throw UsageError(o.command + t_(" takes no --bank or --source", " не принимает --bank и --source"));
    if (o.command == "build" && o.firstBlock)
        throw UsageError(t_("build takes no --first-block: the blocks come from the sources",
                            "build не принимает --first-block: блоки берутся из источников"));
    if (o.command == "check" && o.output)
        throw UsageError(t_("check writes nothing and takes no --output", "check ничего не пишет и не принимает --output"));
    // layoutByFirstBlock gives null for a first block no bank starts with; the message names 1 and
    // 6.
    if (o.firstBlock && !layoutByFirstBlock(*o.firstBlock))
        throw UsageError(t_("--first-block is 1 (blocks 1 to 5) or 6 (blocks 6 to 15)",
                            "--first-block — это 1 (блоки 1–5) или 6 (блоки 6–15)"));
    if (o.files.empty())
        throw UsageError(o.command + (o.command == "build" ? t_(" needs a source", ": не указан источник")
                                                           : t_(" needs a file", ": не указан файл")));
    // decode takes exactly one file; build and check take any number above zero.
    if (o.command == "decode" && o.files.size() > 1)
        throw UsageError(t_("decode takes one bank", "decode принимает один банк"));
    return o;
}

void Tool::refuseInputAsOutput(const std::vector<std::string>& inputs, const std::string& output) const
{
    // Called before any input is read, so a clash stops the command with nothing read or written.
    for (const auto& input : inputs)
        if (samePath(input, output))
            throw UsageError(output + t_(" is one of the input files; the tool never writes over its input",
                                         " — один из входных файлов; программа никогда не пишет поверх них"));
}

std::optional<InputFile> Tool::readOrReport(const std::string& path, std::optional<FileKind> kind, Faults& faults) const
{
    try {
        return readInput(path, kind);
    } catch (const rtl::EInOutError& e) {
        faults.add(path, 0, t_("cannot read: ", "не удаётся прочесть: ") + ioReasonText(e.code(), t_.language()));
        return std::nullopt;
    }
}

// Puts '\n' after every line, the last included, so csvRecords gets one text; an empty list gives
// an empty string.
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
    // The extension is compared in lower case, so "Q.CSV" counts as a table.
    std::string extension = rtl::fileSystemPath(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".csv")
        return true;
    // Any line opening a block header or a question ("? ") marks the file as a source, wherever
    // that line stands.
    const bool sourceLike = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("[block") || l.starts_with("? ") || l.starts_with("\xEF\xBB\xBF[block");
    });
    // Without the .csv name, a file is a table only when detectKind calls it a source, it has a
    // first line, and that line looks like a CSV row. A bank under any other name is therefore
    // never read as a table.
    return !sourceLike && detectKind(file, lines) == FileKind::Source && !lines.empty() && looksLikeCsv(lines.front());
}

int Tool::report(const Faults& faults, const char* consequence) const
{
    // Without faults nothing is printed and consequence goes unused.
    if (faults.empty())
        return kExitOk;
    faults.print(err_);
    // consequence follows the count directly, so callers begin it with "; " or " (".
    err_ << kProgram << ": " << counted(t_.language(), faults.size(), Noun::Fault) << consequence << '\n';
    return kExitFaults;
}

std::string Tool::blocksOf(const BankLayout& bank) const
{
    // E.g. "blocks 6 to 15", with the last block taken from lastBlock.
    return t_("blocks ", "блоки ") + std::to_string(bank.firstBlock) + t_(" to ", "–") + std::to_string(bank.lastBlock());
}

int Tool::build(const Options& o)
{
    // Without -o the banks go to the current folder; every bank's target path is checked against
    // the inputs before any file is read.
    const std::string dir = o.output.value_or(".");
    for (const BankLayout& bank : kBanks)
        refuseInputAsOutput(o.files, inFolder(dir, bank.fileName));

    Faults faults(t_.language());
    std::vector<Question> questions;
    std::vector<BlockHeader> headers;
    // An unreadable file, or a bank given as a source, adds a fault and is skipped, but the
    // remaining files are still read so that one run shows every fault.
    for (const auto& file : o.files) {
        const auto input = readOrReport(file, std::nullopt, faults);
        if (!input)
            continue;
        if (isCsv(file, input->lines)) {
            // Table questions join the same list as source questions, so the checks below see
            // every input together.
            auto records = csvRecords(file, joined(input->lines), headers, faults);
            std::move(records.begin(), records.end(), std::back_inserter(questions));
            continue;
        }
        if (input->kind == FileKind::Bank) {
            faults.add(file, 0, t_("this is a bank, not a source; decode it into a source first",
                                   "это банк, а не источник; сначала превратите его в источник командой decode"));
            continue;
        }
        Source source = parseSource(file, input->lines, faults);
        std::move(source.questions.begin(), source.questions.end(), std::back_inserter(questions));
        headers.insert(headers.end(), source.headers.begin(), source.headers.end());
    }
    // The checks run on the questions of all files together; a single fault from any of them means
    // no bank is written.
    checkQuestions(questions, faults);
    checkBlocks(questions, headers, true, o.files.front(), faults);
    checkRepeats(questions, faults);
    if (!faults.empty())
        return report(faults, t_("; no bank written", "; банки не записаны"));

    std::string written;
    for (const BankLayout& bank : kBanks) {
        // Pointers into questions, which stays unchanged from here on, so they stay valid while
        // the bank is written.
        std::vector<const Question*> lines;
        for (const Question& q : questions)
            if (bank.holds(q.block))
                lines.push_back(&q);
        // stable_sort orders by block only and keeps the order of reading within a block, across
        // files too.
        std::stable_sort(lines.begin(), lines.end(), [](const Question* a, const Question* b) { return a->block < b->block; });
        const std::string path = inFolder(dir, bank.fileName);
        try {
            // Runs once for each bank; std::filesystem errors and other failures that are not
            // EInOutError land in the std::exception branch.
            std::filesystem::create_directories(rtl::fileSystemPath(dir));
            writeBank(path, lines);
        } catch (const rtl::EInOutError& e) {
            err_ << kProgram << t_(": cannot write ", ": не удаётся записать ") << path << ": "
                 << ioReasonText(e.code(), t_.language()) << '\n';
            // A failed write returns at once; a bank already written earlier in this loop stays on
            // disk.
            return kExitFaults;
        } catch (const std::exception& e) {
            err_ << kProgram << t_(": cannot write ", ": не удаётся записать ") << path << ": " << e.what() << '\n';
            return kExitFaults;
        }
        // Joins the banks with " and ", e.g. "./bank0.txt (blocks 1 to 5, 12 questions) and
        // ./bank.txt (…)".
        written += (written.empty() ? "" : t_(" and ", " и ")) + path + " (" + blocksOf(bank) + ", " +
                   counted(t_.language(), lines.size(), Noun::Question) + ")";
    }
    out_ << t_("Written: ", "Записаны: ") << written << ".\n";
    return kExitOk;
}

int Tool::decode(const Options& o)
{
    const std::string& file = o.files.front();
    // Only an output file can clash with the input; writing to out_ cannot.
    if (o.output)
        refuseInputAsOutput(o.files, *o.output);

    Faults faults(t_.language());
    const auto input = readOrReport(file, std::nullopt, faults);
    if (!input)
        return report(faults, "");
    // Only a file read as a source is refused; any other kind goes on as a bank.
    if (input->kind == FileKind::Source) {
        faults.add(file, 0, t_("this is a source, not a bank", "это источник, а не банк"));
        return report(faults, "");
    }
    // --first-block overrides the file name. With neither giving a layout, the usage error is
    // thrown after the file was read, and the exit status is kExitUsage.
    const BankLayout* layout = o.firstBlock ? layoutByFirstBlock(*o.firstBlock) : layoutByName(file);
    if (!layout)
        throw UsageError(t_("cannot tell which blocks ", "неизвестно, какие блоки в файле ") + file +
                         t_(" holds; give --first-block 1 or 6", "; укажите --first-block 1 или 6"));
    const auto questions = parseBank(file, input->lines, *layout, faults);
    // Without -o the source goes to out_ and the faults to err_; the source is written even when
    // parseBank reported faults.
    if (!o.output) {
        writeSource(out_, questions);
        return report(faults, "");
    }
    // The whole source is built in memory and handed to writeWholeFile in one call.
    std::ostringstream source;
    writeSource(source, questions);
    try {
        rtl::writeWholeFile(*o.output, source.str());
    } catch (const rtl::EInOutError& e) {
        err_ << kProgram << t_(": cannot write ", ": не удаётся записать ") << *o.output << ": "
             << ioReasonText(e.code(), t_.language()) << '\n';
        return kExitFaults;
    }
    // Faults are printed before the "Written" line, and the status is kExitFaults when the bank
    // had faults even though the file was written.
    const int status = report(faults, "");
    out_ << t_("Written: ", "Записан: ") << *o.output << " (" << blocksOf(*layout) << ", "
         << counted(t_.language(), questions.size(), Noun::Question) << ").\n";
    return status;
}

int Tool::check(const Options& o)
{
    // A forced layout applies to every bank among the files; sources ignore it.
    const BankLayout* forced = o.firstBlock ? layoutByFirstBlock(*o.firstBlock) : nullptr;
    Faults faults(t_.language());
    std::vector<Question> sources, banks;
    std::vector<BlockHeader> headers;
    for (const auto& file : o.files) {
        const auto input = readOrReport(file, o.kind, faults);
        if (!input)
            continue;
        // Each file's summary line goes to out_ as it is read, before any fault is printed.
        if (input->kind == FileKind::Source) {
            Source source = parseSource(file, input->lines, faults);
            out_ << file << t_(": a source in ", ": источник в кодировке ") << encodingName(input->encoding) << ", "
                 << counted(t_.language(), source.questions.size(), Noun::Question) << '\n';
            std::move(source.questions.begin(), source.questions.end(), std::back_inserter(sources));
            headers.insert(headers.end(), source.headers.begin(), source.headers.end());
            continue;
        }
        const BankLayout* layout = forced ? forced : layoutByName(file);
        // Here an unknown layout is a fault, not a usage error as in decode, so the other files
        // are still checked.
        if (!layout) {
            faults.add(file, 0, t_("a bank under another name than bank0.txt or bank.txt; give --first-block 1 or 6",
                                   "банк не под именем bank0.txt или bank.txt; укажите --first-block 1 или 6"));
            continue;
        }
        auto bankQuestions = parseBank(file, input->lines, *layout, faults);
        out_ << file << t_(": a bank of ", ": банк, ") << blocksOf(*layout) << ", "
             << counted(t_.language(), bankQuestions.size(), Noun::Question) << '\n';
        std::move(bankQuestions.begin(), bankQuestions.end(), std::back_inserter(banks));
    }
    // Sources and banks are checked as separate groups: repeats are sought within each group, not
    // across, and block headers only among sources.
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
        // A FontNotFound skips whatever fitting remains, and the command then ends in kExitFaults
        // even with no other fault.
        fit.check(sources, faults);
        fit.check(banks, faults);
    } catch (const FontNotFound& e) {
        noFont = e.what();
    }
    // Counts every file given, unreadable ones included, and the questions of both groups, e.g. "2
    // files, 40 questions".
    const std::string checked = counted(t_.language(), o.files.size(), Noun::File) + ", " +
                                counted(t_.language(), sources.size() + banks.size(), Noun::Question);
    // The c_str() pointer belongs to a temporary that lives until the end of this statement, by
    // which time report has returned.
    const int status = report(faults, (t_(" (checked: ", " (проверено: ") + checked + ")").c_str());
    // A missing font is reported after the faults and overrides a kExitOk status, so the "no
    // faults" line is not printed.
    if (noFont) {
        err_ << kProgram << ": " << *noFont
             << t_("; whether questions and answers fit was not checked", "; помещаются ли вопросы и ответы, не проверено")
             << '\n';
        return kExitFaults;
    }
    if (status == kExitOk)
        out_ << t_("Checked ", "Проверено: ") << checked << t_(": no faults.", ", ошибок нет.") << '\n';
    return status;
}

int Tool::run(const std::vector<std::string>& args)
{
    // Help and version are looked for only before "--", so "check -- --help" checks a file named
    // "--help". Help wins over version, and either wins over any wrong option.
    const auto end = std::find(args.begin(), args.end(), "--");
    if (std::find_if(args.begin(), end, [](const auto& a) { return a == "-h" || a == "--help"; }) != end) {
        out_ << helpText(t_.language());
        return kExitOk;
    }
    if (std::find(args.begin(), end, "--version") != end) {
        out_ << kProgram << ' ' << VORNAKS_VERSION << '\n';
        return kExitOk;
    }
    try {
        // check is the fallback because parseOptions lets only the three commands through.
        const Options o = parseOptions(args);
        if (o.command == "build")
            return build(o);
        if (o.command == "decode")
            return decode(o);
        return check(o);
    } catch (const UsageError& e) {
        err_ << kProgram << ": " << e.what() << t_("\nTry \"", "\nСправка: «") << kProgram << " --help"
             << t_("\".", "».") << '\n';
        return kExitUsage;
    }
}

}  // namespace

// A new Tool for each call, so the only thing shared between calls is check's static FitCheck.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, Language language)
{
    return Tool(language, out, err).run(args);
}

}  // namespace banktool
