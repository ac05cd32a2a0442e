// Writes small bank files into the current folder for the test that runs
// the real program: fifteen numbered questions, answer A always right.

#include "tests/support/banks.h"

#include <vector>

int main()
{
    testing_support::writeOneLinePerBlockBanks(std::vector<int>(15, 1));
}
