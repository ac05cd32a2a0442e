/*
 * Keeps armed faults in one process-wide list that arm appends to, disarm empties and armedError
 * scans.
 */
#include "runtime/fault_seam.h"

#include <vector>

namespace rtl::faults {

namespace {

struct Fault {
    std::string name;
    Call call;
    int code;
};

std::vector<Fault>& armed()
{
    static std::vector<Fault> faults;
    return faults;
}

}  // namespace

void arm(std::string name, Call call, int code)
{
    armed().push_back({std::move(name), call, code});
}

void disarm()
{
    armed().clear();
}

int armedError(const std::string& name, Call call)
{
    // The earliest matching entry wins, so arming the same name and call again changes nothing
    // until disarm.
    for (const auto& f : armed())
        if (f.call == call && f.name == name)
            return f.code;
    return 0;
}

}  // namespace rtl::faults
