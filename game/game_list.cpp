// Drawing the fifteen questions of a game from the two banks into the game
// list, one line from each block, copied still scrambled.

#include "game/tform1.h"

#include "runtime/file_ops.h"
#include "runtime/random.h"
#include "runtime/rounding.h"

namespace game {

bool TForm1::buildGameList()
{
    // An open game list (this game's or another copy's) cannot be deleted.
    if (rtl::fileExists(kGameListName)) {
        rtl::deleteFile(kGameListName);
        if (rtl::fileExists(kGameListName))
            return false;
    }
    try {
        listFile.assign(kGameListName);
        listFile.rewrite();
        drawFromBank(kEasyBankName, 5);
        drawFromBank(kBankName, 10);
        listFile.close();
        listFile.reset();
    } catch (...) {
        // A failed Start leaves nothing open, so the next Start can work.
        bankFile.closeQuietly();
        listFile.closeQuietly();
        throw;
    }
    return true;
}

void TForm1::drawFromBank(const char* name, int blocks)
{
    bankFile.assign(name);
    bankFile.reset();
    long long count = 0;
    // Counting only needs the line ends: lines are skipped, not kept, so a
    // huge line costs no memory here.
    while (!bankFile.eof()) {
        bankFile.skipLn();
        ++count;
    }
    bankFile.close();
    bankFile.reset();

    const double blockSize = static_cast<double>(count) / blocks;
    for (int block = 0; block < blocks; ++block) {
        const long long n = rtl::Round(blockSize);
        const long long r = rtl::RandomInt(static_cast<int>(n)) + 1;
        // Only the drawn line is kept; the others are read past.
        for (long long line = 1; line <= n; ++line) {
            if (line == r)
                bankFile.readLn(pickedLine);
            else
                bankFile.skipLn();
        }
        listFile.writeLn(pickedLine);
    }
    bankFile.close();
}

}  // namespace game
