#pragma once
// A test seam in the file layer: makes the reads, writes or closing of a
// named file fail with a chosen I/O error code, for failures a test cannot
// cause for real on every machine (a full disk, a device error). Inert until
// a test arms it; the only cost otherwise is a look at an empty list per
// buffer filled or written out and per close.

#include <string>

namespace rtl::faults {

// Close fails after the file has really been released, as a close that
// reports a late write error does. Replace fails a replaceFile() onto the
// name before anything changes.
enum class Call { Read, Write, Close, Replace };

// From now on every `call` on the file opened under exactly `name` fails
// with `code`, an rtl::ioCode value as the game reports it, until disarm().
void arm(std::string name, Call call, int code);
void disarm();

// The code armed for this call on this file, or 0.
int armedError(const std::string& name, Call call);

}  // namespace rtl::faults
