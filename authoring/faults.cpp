/*
 * Keeps faults in the order they are added, and prints them grouped by file, with files in the
 * order they were first named and lines rising within a file.
 */
#include "authoring/faults.h"

#include <algorithm>

namespace authoring {

void Faults::add(const Place& place, std::string message)
{
    list_.push_back(Fault{place, std::move(message)});
}

void Faults::print(std::ostream& out) const
{
    std::vector<std::string> files;
    for (const auto& f : list_)
        if (std::find(files.begin(), files.end(), f.place.file) == files.end())
            files.push_back(f.place.file);
    auto fileOrder = [&](const Fault& f) { return std::find(files.begin(), files.end(), f.place.file) - files.begin(); };

    std::vector<const Fault*> sorted;
    for (const auto& f : list_)
        sorted.push_back(&f);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Fault* a, const Fault* b) {
        const auto fa = fileOrder(*a), fb = fileOrder(*b);
        return fa != fb ? fa < fb : a->place.line < b->place.line;
    });
    for (const Fault* f : sorted) {
        out << f->place.file;
        if (f->place.line > 0)
            out << ':' << f->place.line;
        out << ": " << f->message << '\n';
    }
}

}  // namespace authoring
