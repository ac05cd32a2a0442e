#pragma once
// Checked, streamed text files of single-byte lines.
//
// Reading: a line ends at LF or CR LF and is returned without its terminator;
// a CR not followed by LF is dropped; a read at end of file yields an empty
// line. Writing: every line is ended with CR LF. Memory is bounded by the
// longest line, never by the file. Every operation is checked and a failure
// raises EInOutError.
//
// Sharing, across this and other processes: a file open for reading may be
// opened for reading again but not written or deleted; a file open for
// writing cannot be opened at all, nor deleted, until it is closed.

#include "runtime/os_file.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class TextFile {
public:
    TextFile() = default;
    explicit TextFile(std::string name) : name_(std::move(name)) {}
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Names the file; takes effect at the next reset() or rewrite().
    void assign(std::string name);
    const std::string& name() const { return name_; }

    // Opens the file for reading from its first line.
    void reset();
    // Creates the file empty (or empties it) and opens it for writing.
    void rewrite();

    void readLn(std::string& line);
    std::string readLn();
    // Reads past the next line without keeping it, as readLn() would, for
    // callers that only count lines: memory stays at the buffer's size.
    void skipLn();
    void writeLn(std::string_view line);
    bool eof();
    void close();

    bool isOpen() const { return mode_ != Mode::Closed; }
    bool isOpenForInput() const { return mode_ == Mode::Input; }
    // Closes without raising, for cleaning up after another failure.
    void closeQuietly() noexcept;

    static constexpr std::size_t kBufferSize = 64 * 1024;

private:
    enum class Mode { Closed, Input, Output };

    void open(Mode mode);
    bool fill();
    // Reads up to and past the next line end, appending the line to `line`
    // unless it is null.
    void scanLine(std::string* line);
    void flush();
    void requireInput() const;
    void requireOutput() const;

    std::string name_;
    os::FileHandle file_ = os::kNoFile;
    Mode mode_ = Mode::Closed;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

}  // namespace rtl
