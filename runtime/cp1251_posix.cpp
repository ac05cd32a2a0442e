/*
 * Converts text between UTF-8 and Windows-1251 through iconv. Both public functions call one
 * routine with the encoding names swapped, and any failure becomes a CodecError carrying the input
 * offset where conversion stopped.
 */
#include "runtime/cp1251.h"

#include <cerrno>
#include <iconv.h>

namespace rtl {

namespace {

std::string convert(std::string_view input, const char* to, const char* from)
{
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw CodecError(std::string("no converter from ") + from + " to " + to, 0);

    // Starts at four output bytes per input byte plus slack, e.g. 56 for 10 input bytes; on E2BIG
    // the buffer doubles and keeps what was already written.
    std::string out(input.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (::iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1)) {
            const int err = errno;
            const std::size_t offset = input.size() - inLeft;
            if (err == E2BIG) {
                const std::size_t used = out.size() - outLeft;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            ::iconv_close(cd);
            throw CodecError(err == EILSEQ ? "character not representable" : "incomplete character", offset);
        }
    }
    ::iconv_close(cd);
    // Trims the unused tail so only converted bytes remain.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string utf8ToCp1251(std::string_view utf8)
{
    return convert(utf8, "WINDOWS-1251", "UTF-8");
}

std::string cp1251ToUtf8(std::string_view cp1251)
{
    return convert(cp1251, "UTF-8", "WINDOWS-1251");
}

}  // namespace rtl
