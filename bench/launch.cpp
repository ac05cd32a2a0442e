// Starts a program and reports how long it took to its first paint and the
// peak memory it used:
//   bench_launch PROGRAM [ARG...]
// prints "ms <start to first paint> peak_KiB <peak resident memory>". The
// program prints "first_paint_ns <monotonic clock>" (first_paint_probe.h).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    int out[2];
    if (::pipe(out) != 0)
        return 1;
    timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }
    ::close(out[1]);
    std::string printed;
    char chunk[256];
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        printed.append(chunk, static_cast<std::size_t>(n));
    int status = 0;
    rusage usage {};
    ::wait4(child, &status, 0, &usage);

    const auto at = printed.find("first_paint_ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not report its first paint\n", argv[1]);
        return 1;
    }
    const long long paintNs = std::strtoll(printed.c_str() + at + 15, nullptr, 10);
    const long long startNs = static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec;
    std::printf("ms %.2f peak_KiB %ld\n", static_cast<double>(paintNs - startNs) / 1e6, usage.ru_maxrss);
    return 0;
}
