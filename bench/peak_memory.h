#pragma once
// The process's peak resident memory, for benchmarks that report how much a
// piece of work added on top of what the process held before it.

namespace bench {

// VmHWM of this process in KiB.
long peakResidentKiB();

}  // namespace bench
