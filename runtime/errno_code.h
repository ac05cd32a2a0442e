#pragma once
// POSIX only: errno values in the numbering the game reports, so that a
// failure reads the same as on Windows.

namespace rtl {

// Maps a POSIX errno value to the code of the same meaning.
int ioCodeFromErrno(int err);

}  // namespace rtl
