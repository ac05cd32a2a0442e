#pragma once
// Another process that holds a file open, or plays a game with its game list
// open, in the current folder until destroyed: what a second program or a
// second copy of the game does to the files. It runs the test_holder
// program next to the test program; starting it is the platform's part
// (other_process_posix.cpp, other_process_win32.cpp).

#include <memory>
#include <string>

namespace testing_support {

class OtherProcess {
public:
    // Holds `name` open for reading.
    static OtherProcess reading(const std::string& name) { return OtherProcess("read", name); }
    // Has emptied `name`, put the line "half-written" in its write buffer
    // and holds it open for writing; the line reaches the file when the
    // process closes it at its end.
    static OtherProcess writing(const std::string& name) { return OtherProcess("write", name); }
    // A copy of the game that has started a game and so holds its game list.
    static OtherProcess playing() { return OtherProcess("game", ""); }

    OtherProcess(OtherProcess&&) noexcept;
    // Lets the process close its files and waits for it to end.
    ~OtherProcess();

private:
    // Throws std::runtime_error when the process cannot do what it is asked.
    OtherProcess(const std::string& mode, const std::string& name);

    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace testing_support
