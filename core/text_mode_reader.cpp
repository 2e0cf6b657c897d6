#include "text_mode_reader.h"

namespace {

constexpr char kCtrlZ = 0x1A;

#ifndef _WIN32
// Translates raw[0, size) in place and returns the length of the result. A CR
// in the last place is held back, since the LF that may drop it comes with the
// next read.
std::size_t translate(TextModeStream& stream, char* raw, std::size_t size)
{
    std::size_t out = 0;
    for (std::size_t i = 0; i < size; ++i) {
        char c = raw[i];
        if (c == kCtrlZ) {
            stream.ended = true;
            break;
        }
        if (c == '\r') {
            if (i + 1 == size) {
                stream.heldCarriageReturn = true;
                break;
            }
            if (raw[i + 1] == '\n')
                continue;
        }
        raw[out++] = c;
    }
    return out;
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
