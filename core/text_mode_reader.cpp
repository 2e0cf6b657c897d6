#include "text_mode_reader.h"

#include <cstring>

namespace {

constexpr char kCtrlZ = 0x1A;

#ifndef _WIN32
// Whether the byte after the raw block just read is an LF: it decides a CR
// in the block's last place. The byte is looked at and put back, so that the
// next read, however small, begins with it. -1 after a read error.
int lineFeedFollows(std::FILE* file)
{
    const int next = std::getc(file);
    if (next == EOF)
        return std::ferror(file) ? -1 : 0;
    std::ungetc(next, file);
    return next == '\n' ? 1 : 0;
}

// Translates raw[0, size) in place and returns the length of the result; a
// CR in the last place is dropped when lineFeedAfter. Most text holds
// neither CR nor Ctrl-Z, so both are looked for with memchr and the bytes
// between them are moved as blocks.
std::size_t translate(char* raw, std::size_t size, bool lineFeedAfter)
{
    std::size_t out = 0;
    std::size_t from = 0;
    while (const void* found = std::memchr(raw + from, '\r', size - from)) {
        std::size_t cr = static_cast<std::size_t>(static_cast<const char*>(found) - raw);
        std::memmove(raw + out, raw + from, cr - from);
        out += cr - from;
        from = cr + 1;
        const bool lineFeedNext = cr + 1 == size ? lineFeedAfter : raw[cr + 1] == '\n';
        if (!lineFeedNext)
            raw[out++] = '\r';
    }
    std::memmove(raw + out, raw + from, size - from);
    return out + size - from;
}

// Reads one raw block into buffer and translates it. Returns its length: 0
// at the end, and for a block of a single CR that an LF follows; -1 after a
// read error.
long readBlock(TextModeStream& stream, char* buffer, std::size_t capacity)
{
    std::size_t size = std::fread(buffer, 1, capacity, stream.file);
    if (size == 0) {
        if (std::ferror(stream.file))
            return -1;
        stream.ended = true;
        return 0;
    }
    if (const void* ctrlZ = std::memchr(buffer, kCtrlZ, size)) {
        size = static_cast<std::size_t>(static_cast<const char*>(ctrlZ) - buffer);
        stream.ended = true;  // a CR before it is kept: nothing follows
    }
    int lineFeedAfter = 0;
    if (!stream.ended && buffer[size - 1] == '\r')
        lineFeedAfter = lineFeedFollows(stream.file);
    if (lineFeedAfter < 0)
        return -1;
    return static_cast<long>(translate(buffer, size, lineFeedAfter == 1));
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
    long got = 0;
    while (got == 0 && !stream.ended)
        got = readBlock(stream, buffer, capacity);
    return got;
#endif
}
