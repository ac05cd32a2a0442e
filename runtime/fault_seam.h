#pragma once
// A test seam in the file layer: makes the reads or writes of a named file
// fail with a chosen errno, for failures a test cannot cause for real on
// every machine (a full disk, a device error). Inert until a test arms it;
// the only cost otherwise is a look at an empty list per buffer filled or
// written out.

#include <string>

namespace rtl::faults {

enum class Call { Read, Write };

// From now on every `call` on the file opened under exactly `name` fails
// with `err`, until disarm().
void arm(std::string name, Call call, int err);
void disarm();

// The errno armed for this call on this file, or 0.
int armedError(const std::string& name, Call call);

}  // namespace rtl::faults
