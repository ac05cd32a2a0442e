#pragma once
// The faults found in question files, collected so that every one of them
// is reported, each with its file and line, in the manner of a compiler,
// in the language of the person who reads them.

#include "authoring/language.h"
#include "authoring/question.h"

#include <ostream>
#include <string>
#include <vector>

namespace authoring {

struct Fault {
    Place place;
    std::string message;  // UTF-8
};

class Faults {
public:
    // The readers and checks that add faults write them in `language`.
    explicit Faults(Language language = Language::English) : language_(language) {}
    Language language() const { return language_; }

    void add(const Place& place, std::string message);
    void add(const std::string& file, int line, std::string message) { add(Place{file, line}, std::move(message)); }

    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }
    const std::vector<Fault>& list() const { return list_; }

    // "file:line: message" (or "file: message"), one a line, by file in the
    // order they were first named and by line within a file.
    void print(std::ostream& out) const;

private:
    Language language_;
    std::vector<Fault> list_;
};

}  // namespace authoring
