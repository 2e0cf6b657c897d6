#include "text_mode_reader.h"

#include <cstring>

namespace {

constexpr char kCtrlZ = 0x1A;

#ifndef _WIN32
// Translates raw[0, size) in place and returns the length of the result. A CR
// in the last place is held back, since the LF that may drop it comes with the
// next read. Most text holds neither CR nor Ctrl-Z, so both are looked for
// with memchr and the bytes between them are moved as blocks.
std::size_t translate(TextModeStream& stream, char* raw, std::size_t size)
{
    if (const void* ctrlZ = std::memchr(raw, kCtrlZ, size)) {
        size = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - raw);
        stream.ended = true;
    }
    std::size_t out = 0;
    std::size_t from = 0;
    while (const void* found = std::memchr(raw + from, '\r', size - from)) {
        std::size_t cr = static_cast<std::size_t>(static_cast<const char*>(found) - raw);
        std::memmove(raw + out, raw + from, cr - from);
        out += cr - from;
        from = cr + 1;
        if (cr + 1 == size && !stream.ended) {
            stream.heldCarriageReturn = true;
            return out;
        }
        if (cr + 1 == size || raw[cr + 1] != '\n')
            raw[out++] = '\r';
    }
    std::memmove(raw + out, raw + from, size - from);
    return out + size - from;
}
#endif

}  // namespace

long readTextMode(TextModeStream& stream, char* buffer, std::size_t capacity)
{
#ifdef _WIN32
    std::size_t got = stream.ended ? 0 : std::fread(buffer, 1, capacity, stream.file);
    if (got == 0 && std::ferror(stream.file))
        return -1;
    if (got == 0)
        stream.ended = true;
    return static_cast<long>(got);
#else
    std::size_t out = 0;
    while (out == 0 && !stream.ended) {
        std::size_t held = stream.heldCarriageReturn ? 1 : 0;
        buffer[0] = '\r';
        std::size_t got = std::fread(buffer + held, 1, capacity - held, stream.file);
        stream.heldCarriageReturn = false;
        if (got == 0) {
            if (std::ferror(stream.file))
                return -1;
            stream.ended = true;
            return static_cast<long>(held);  // a CR at the very end is kept
        }
        out = translate(stream, buffer, held + got);
    }
    return static_cast<long>(out);
#endif
}
