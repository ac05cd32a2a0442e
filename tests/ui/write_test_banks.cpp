// Writes small bank files into the current folder for the tests that run
// the real program: fifteen numbered questions. The arguments, if any, are
// the fifteen right answers (1 to 4 for A to D); without them answer A is
// always right.

#include "tests/support/banks.h"

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    std::vector<int> corrects(15, 1);
    for (int k = 1; k < argc && k <= 15; ++k)
        corrects[static_cast<std::size_t>(k - 1)] = std::stoi(argv[k]);
    testing_support::writeOneLinePerBlockBanks(corrects);
}
