#include "runtime/text_file.h"

#include "runtime/fault_seam.h"
#include "runtime/in_out_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

namespace {

[[noreturn]] void raiseErrno(int err)
{
    throw EInOutError(ioCodeFromErrno(err));
}

}  // namespace

TextFile::~TextFile()
{
    closeQuietly();
}

void TextFile::assign(std::string name)
{
    closeQuietly();
    name_ = std::move(name);
}

void TextFile::openChecked(int flags, Mode mode)
{
    if (name_.empty())
        throw EInOutError(ioCode::NotAssigned);
    closeQuietly();

    const int fd = ::open(name_.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        // A missing folder on the way is reported apart from a missing file.
        if (err == ENOENT) {
            const auto slash = name_.find_last_of('/');
            struct stat dir {};
            if (slash != std::string::npos && slash != 0 && ::stat(name_.substr(0, slash).c_str(), &dir) != 0)
                throw EInOutError(ioCode::PathNotFound);
        }
        raiseErrno(err);
    }

    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        raiseErrno(err);
    }
    // A folder where a file is expected is refused, as the platform does.
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw EInOutError(ioCode::AccessDenied);
    }

    // Readers share the file with other readers; a writer holds it alone
    // until it closes, so nobody deletes it or reads it half-written. An
    // empty file is not truncated: on some file systems truncating to zero
    // makes the next close wait for the data to reach the disk.
    const int lock = mode == Mode::Output ? LOCK_EX : LOCK_SH;
    if (::flock(fd, lock | LOCK_NB) != 0 ||
        (mode == Mode::Output && S_ISREG(st.st_mode) && st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        const int err = errno;
        ::close(fd);
        raiseErrno(err);
    }

    fd_ = fd;
    mode_ = mode;
    buffer_.resize(kBufferSize);
    pos_ = end_ = 0;
}

void TextFile::reset()
{
    openChecked(O_RDONLY, Mode::Input);
}

void TextFile::rewrite()
{
    openChecked(O_WRONLY | O_CREAT, Mode::Output);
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
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseErrno(errno);
        }
        pos_ = 0;
        end_ = static_cast<std::size_t>(n);
        return n > 0;
    }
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
    return pos_ == end_ && !fill();
}

void TextFile::flush()
{
    std::size_t done = 0;
    if (const int code = faults::armedError(name_, faults::Call::Write); code != 0 && pos_ > 0) {
        pos_ = 0;
        throw EInOutError(code);
    }
    while (done < pos_) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, pos_ - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            pos_ = 0;
            raiseErrno(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    pos_ = 0;
}

void TextFile::writeLn(std::string_view line)
{
    requireOutput();
    auto put = [this](std::string_view bytes) {
        while (!bytes.empty()) {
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
    int err = 0;
    if (mode_ == Mode::Output) {
        try {
            flush();
        } catch (const EInOutError&) {
            closeQuietly();
            throw;
        }
    }
    if (::close(fd_) != 0)
        err = errno;
    fd_ = -1;
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
    if (err != 0 && err != EINTR)
        raiseErrno(err);
    if (const int code = faults::armedError(name_, faults::Call::Close))
        throw EInOutError(code);
}

void TextFile::closeQuietly() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    mode_ = Mode::Closed;
    pos_ = end_ = 0;
}

}  // namespace rtl
