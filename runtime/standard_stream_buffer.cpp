/*
 * Buffers output in a fixed 4096-byte put area and passes it to writeStandard, holding back a
 * UTF-8 character whose bytes have not all arrived. overflow hands over only whole characters when
 * the area fills, while sync and the destructor hand over everything.
 */
#include "runtime/standard_streams.h"

#include <cstring>

namespace rtl {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes in the UTF-8 sequence led by `c`; 1 for anything but a lead byte.
std::size_t sequenceLength(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
}

// The length of the part of `text` that ends with a whole character.
std::size_t wholeCharacters(std::string_view text)
{
    std::size_t start = text.size();
    // Steps back over at most three trailing continuation bytes to find the lead byte; for "ab" E2
    // 82 it stops at E2, whose three-byte sequence runs past the end, so 2 is returned.
    while (start > 0 && text.size() - start < 3 && isContinuationByte(text[start - 1]))
        --start;
    if (start == 0)
        return text.size();
    const std::size_t lead = start - 1;
    return lead + sequenceLength(text[lead]) > text.size() ? lead : text.size();
}

}  // namespace

StandardStreamBuffer::StandardStreamBuffer(StandardStream stream) : stream_(stream)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardStreamBuffer::~StandardStreamBuffer()
{
    handOver(true);
}

StandardStreamBuffer::int_type StandardStreamBuffer::overflow(int_type c)
{
    handOver(false);
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int StandardStreamBuffer::sync()
{
    handOver(true);
    return 0;
}

void StandardStreamBuffer::handOver(bool all)
{
    const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t whole = all ? text.size() : wholeCharacters(text);
    if (whole > 0)
        writeStandard(stream_, text.substr(0, whole));
    const std::size_t rest = text.size() - whole;
    // The held-back tail, at most three bytes, moves to the front so the next handover completes
    // it and overflow still has room for its character.
    std::memmove(buffer_.data(), text.data() + whole, rest);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(rest));
}

}  // namespace rtl
