// Linux only: rows of the bad-input matrix made with permission bits, which
// Windows does not have (its read-only attribute neither stops reading nor
// guards a folder). Root passes every permission check, so the Start and the
// tool's check run as the user nobody.

#include "tests/bad_input_matrix.h"

#include "tests/support/scratch_dir.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace bad_input;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

constexpr uid_t kNobody = 65534;

// Runs `action` as the user nobody when the tests run as root, for whom
// permission bits stop nothing; as anyone else the bits already apply.
void asUnprivileged(const std::function<void()>& action)
{
    const bool root = ::geteuid() == 0;
    if (root && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0))
        FAIL() << "cannot take the user nobody: " << std::strerror(errno);
    struct Restore {
        bool root;
        ~Restore()
        {
            if (root && (::seteuid(0) != 0 || ::setegid(0) != 0))
                std::abort();
        }
    } restore{root};
    action();
}

void makeUnreadable(const char* name)
{
    writeGoodBanks();
    ::chmod(name, 0);
}

const Case kCases[] = {
    {"bank0.txt unreadable", [] { makeUnreadable(kEasy); }, Outcome::Error, 5, "File access denied",
     {}, asUnprivileged, [] { ::chmod(kEasy, 0644); }, ToolExpectation{1, "bank0.txt: cannot read: access denied (read-only, or no permission)"}},
    {"bank.txt unreadable", [] { makeUnreadable(kMain); }, Outcome::Error, 5, "File access denied",
     {}, asUnprivileged, [] { ::chmod(kMain, 0644); }, ToolExpectation{1, "bank.txt: cannot read: access denied (read-only, or no permission)"}},
    {"game list's folder read-only, old game list there",
     [] {
         writeGoodBanks();
         writeBytes(kList, "old game\r\n");
         ::chmod(".", 0555);
     },
     Outcome::Silent, 0, "", {}, asUnprivileged,
     [] {
         EXPECT_EQ(readBytes(kList), "old game\r\n");
         ::chmod(".", 0777);
     }},
    {"game list's folder read-only, no game list yet",
     [] {
         writeGoodBanks();
         ::chmod(".", 0555);
     },
     Outcome::Error, 5, "File access denied", {}, asUnprivileged, [] { ::chmod(".", 0777); }},
};

INSTANTIATE_TEST_SUITE_P(LinuxMatrix, BadInput, ::testing::ValuesIn(rowsOf(kCases, std::size(kCases))), rowName);

}  // namespace
