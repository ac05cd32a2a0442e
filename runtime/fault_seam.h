#pragma once
// A test seam in the file layer: makes chosen system calls on a named file
// fail with a chosen errno, for failures a test cannot cause for real on
// every machine (a full disk, a device error). Inert until a test arms it;
// the only cost otherwise is one flag test per call.

#include <string>

namespace rtl::faults {

enum class Call { Open, Read, Write, Close };

// From now on every `call` on the file opened under exactly `name` fails
// with `err`, until disarm().
void arm(std::string name, Call call, int err);
void disarm();

// The errno armed for this call on this file, or 0.
int armedError(const std::string& name, Call call);

}  // namespace rtl::faults
