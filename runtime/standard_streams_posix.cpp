/*
 * Writes UTF-8 text to standard output or standard error. It loops over partial writes and retries
 * on EINTR; any other failure silently drops what is left.
 */
#include "runtime/standard_streams.h"

#include <cerrno>
#include <unistd.h>

namespace rtl {

void writeStandard(StandardStream stream, std::string_view utf8)
{
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    while (!utf8.empty()) {
        const ssize_t put = ::write(fd, utf8.data(), utf8.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        utf8.remove_prefix(static_cast<std::size_t>(put));
    }
}

}  // namespace rtl
