/*
 * Implements a buffered text file that is either closed, open for input or open for output. For
 * reading, fill() loads the buffer and scanLine() walks it between pos_ and end_. For writing,
 * pos_ is the fill level of the same buffer and flush() hands it to the OS. Failures raise
 * EInOutError, and the fault seam can inject a read, write or close error for a file name before
 * the real call. closeQuietly() is the common reset used by assign, open and the destructor.
 */
#include "runtime/text_file.h"

#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"
#include "runtime/os_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rtl {

TextFile::~TextFile()
{
    closeQuietly();
}

void TextFile::assign(std::string name)
{
    closeQuietly();
    name_ = std::move(name);
}

void TextFile::open(Mode mode)
{
    if (name_.empty())
        throw EInOutError(ioCode::NotAssigned);
    closeQuietly();
    file_ = os::openFile(name_, mode == Mode::Output ? os::Access::Write : os::Access::Read);
    mode_ = mode;
    buffer_.resize(kBufferSize);
    pos_ = end_ = 0;
}

void TextFile::reset()
{
    open(Mode::Input);
}

void TextFile::rewrite()
{
    open(Mode::Output);
}

void TextFile::requireInput() const
{
    if (mode_ == Mode::Closed)
        throw EInOutError(ioCode::NotOpen);
    if (mode_ != Mode::Input)
        throw EInOutError(ioCode::NotOpenForInput);
}

void TextFile::requireOutput() const
{
    if (mode_ == Mode::Closed)
        throw EInOutError(ioCode::NotOpen);
    if (mode_ != Mode::Output)
        throw EInOutError(ioCode::NotOpenForOutput);
}

bool TextFile::fill()
{
    if (const int code = faults::armedError(name_, faults::Call::Read))
        throw EInOutError(code);
    // A read of zero bytes leaves the buffer empty and returns false, which readers take as end of
    // file.
    end_ = os::readFile(file_, buffer_.data(), buffer_.size());
    pos_ = 0;
    return end_ > 0;
}

void TextFile::readLn(std::string& line)
{
    requireInput();
    line.clear();
    scanLine(&line);
}

void TextFile::skipLn()
{
    requireInput();
    scanLine(nullptr);
}

void TextFile::scanLine(std::string* line)
{
    for (;;) {
        // At end of file the line read so far is kept, so a last line with no LF is still
        // returned; at end of file straight away the line stays empty.
        if (pos_ == end_ && !fill())
            return;
        const char* begin = buffer_.data() + pos_;
        const char* stop = buffer_.data() + end_;
        const char* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(stop - begin)));
        const char* segmentEnd = lf ? lf : stop;
        // Every CR is dropped: before LF it belongs to the terminator, alone
        // it is not part of the line either. The bytes between CRs are
        // appended in runs, since copying byte by byte is what a long bank
        // spends its time on.
        for (const char* run = begin; line && run < segmentEnd;) {
            const char* cr = static_cast<const char*>(std::memchr(run, '\r', static_cast<std::size_t>(segmentEnd - run)));
            const char* runEnd = cr ? cr : segmentEnd;
            line->append(run, runEnd);
            run = cr ? cr + 1 : segmentEnd;
        }
        // With an LF, the line is consumed through it; without one, the whole chunk is consumed
        // and the loop refills, so a line may span many buffers. For the chunk "ab\r\ncd", "ab" is
        // appended and pos_ is left on 'c'.
        pos_ = static_cast<std::size_t>((lf ? lf + 1 : stop) - buffer_.data());
        if (lf)
            return;
    }
}

std::string TextFile::readLn()
{
    std::string line;
    readLn(line);
    return line;
}

bool TextFile::eof()
{
    requireInput();
    // This may refill the buffer, reading ahead; it is true only when no byte remains.
    return pos_ == end_ && !fill();
}

void TextFile::flush()
{
    // The buffer is given up whether or not it reaches the file, so that a
    // failed write is not repeated by the close that follows.
    const std::size_t size = std::exchange(pos_, 0);
    if (size == 0)
        return;
    if (const int code = faults::armedError(name_, faults::Call::Write))
        throw EInOutError(code);
    os::writeFile(file_, buffer_.data(), size);
}

void TextFile::writeLn(std::string_view line)
{
    requireOutput();
    auto put = [this](std::string_view bytes) {
        while (!bytes.empty()) {
            // A flush happens only when the buffer is full, so bytes reach the file in
            // buffer-sized writes until close().
            if (pos_ == buffer_.size())
                flush();
            const std::size_t n = std::min(bytes.size(), buffer_.size() - pos_);
            std::memcpy(buffer_.data() + pos_, bytes.data(), n);
            pos_ += n;
            bytes.remove_prefix(n);
        }
    };
    put(line);
    put("\r\n");
}

void TextFile::close()
{
    if (mode_ == Mode::Closed)
        throw EInOutError(ioCode::NotOpen);
    if (mode_ == Mode::Output) {
        try {
            flush();
        } catch (const EInOutError&) {
            // A failed flush still releases the handle before the error propagates.
            closeQuietly();
            throw;
        }
    }
    // The handle is cleared before the result is checked, so a failed close still leaves the
    // object closed.
    const int code = os::closeFile(std::exchange(file_, os::kNoFile));
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
    if (code != 0)
        throw EInOutError(code);
    // An injected close fault is raised only after a real close that succeeded.
    if (const int armed = faults::armedError(name_, faults::Call::Close))
        throw EInOutError(armed);
}

void TextFile::closeQuietly() noexcept
{
    if (file_ != os::kNoFile)
        os::closeFile(std::exchange(file_, os::kNoFile));
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
}

}  // namespace rtl
