#pragma once
// Standard output and error for UTF-8 text. A Windows console shows text
// written as UTF-8 bytes in its own code page, that is as mojibake, so text
// reaches a console as characters (WriteConsoleW) and a file or a pipe as
// UTF-8 bytes. POSIX writes the bytes everywhere.

#include <array>
#include <streambuf>
#include <string_view>

namespace rtl {

enum class StandardStream { Output, Error };

// Writes all of `utf8` (whole characters) to the stream; failures are
// ignored, as nothing is left to tell them to.
void writeStandard(StandardStream stream, std::string_view utf8);

// A stream buffer for std::ostream over writeStandard. Text is handed over
// when the buffer fills (never cutting a character in two) and at flush;
// tie the error stream to the output one and make it unit-buffered to keep
// the two in the order they were written.
class StandardStreamBuffer : public std::streambuf {
public:
    explicit StandardStreamBuffer(StandardStream stream);
    ~StandardStreamBuffer() override;
    StandardStreamBuffer(const StandardStreamBuffer&) = delete;
    StandardStreamBuffer& operator=(const StandardStreamBuffer&) = delete;

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Hands over the buffered text up to its last whole character.
    void handOver(bool all);

    StandardStream stream_;
    std::array<char, 4096> buffer_{};
};

}  // namespace rtl
