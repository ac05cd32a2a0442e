// Starts each given command RUNS times in turn and prints, per command, the
// median time from starting it to its first paint (from the performance
// counter it reports) and the median of its peak working set, then the
// fastest and the slowest run, for the spread:
//   win32_launch RUNS "PROGRAM [ARGUMENT]"...  ->  a line per command: "ms KiB min max"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;
    double kib;
};

bool runOnce(const std::string& command, Sample& sample)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // The program, and an argument after a space.
    const std::size_t space = command.find(' ');
    const std::string program = command.substr(0, space);
    std::string commandLine = "\"" + program + "\"" + (space == std::string::npos ? "" : command.substr(space));
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    const BOOL started =
        CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    std::string output;
    char buffer[256];
    DWORD n = 0;
    while (started && ReadFile(readEnd, buffer, sizeof buffer, &n, nullptr) && n > 0)
        output.append(buffer, n);
    CloseHandle(readEnd);
    if (!started)
        return false;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    long long painted = 0;
    unsigned long long kib = 0;
    if (std::sscanf(output.c_str(), "%lld %llu", &painted, &kib) != 2)
        return false;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    sample.ms = static_cast<double>(painted - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
    sample.kib = static_cast<double>(kib);
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: win32_launch RUNS \"PROGRAM [ARGUMENT]\"...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> ms(static_cast<std::size_t>(programs));
    std::vector<std::vector<double>> kib(static_cast<std::size_t>(programs));
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs; ++p) {
            Sample sample{};
            if (!runOnce(argv[p + 2], sample)) {
                std::fprintf(stderr, "win32_launch: %s did not report its first paint\n", argv[p + 2]);
                return 1;
            }
            ms[static_cast<std::size_t>(p)].push_back(sample.ms);
            kib[static_cast<std::size_t>(p)].push_back(sample.kib);
        }
    for (std::size_t p = 0; p < ms.size(); ++p) {
        const auto [fastest, slowest] = std::minmax_element(ms[p].begin(), ms[p].end());
        std::printf("%.2f %.0f %.2f %.2f\n", median(ms[p]), median(kib[p]), *fastest, *slowest);
    }
    return 0;
}
