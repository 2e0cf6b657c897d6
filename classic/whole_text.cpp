#include "whole_text.h"

#include <cerrno>
#include <cstdlib>

#include <sys/stat.h>

#include "text_mode_reader.h"

namespace {

bool reserve(WholeText& text, std::size_t capacity)
{
    if (capacity <= text.capacity)
        return true;
    char* bytes = static_cast<char*>(std::realloc(text.bytes.get(), capacity));
    if (bytes == nullptr) {
        errno = ENOMEM;
        return false;
    }
    text.bytes.release();
    text.bytes.reset(bytes);
    text.capacity = capacity;
    return true;
}

}  // namespace

bool readWholeText(std::FILE* file, WholeText& text)
{
    TextModeStream stream{file};
    // A file's size, where it has one, gives the buffer at once; otherwise
    // it doubles from small, so that a short input costs little.
    std::size_t least = 1 << 14;
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        least = static_cast<std::size_t>(status.st_size) + 2;  // room to see the end
    if (!reserve(text, text.size + least))
        return false;
    for (;;) {
        if (text.capacity - text.size < 2 && !reserve(text, 2 * text.capacity))
            return false;
        errno = 0;
        long got = readTextMode(stream, text.bytes.get() + text.size, text.capacity - text.size);
        if (got < 0) {
            if (errno == 0)
                errno = EIO;
            return false;
        }
        if (got == 0)
            return true;
        text.size += static_cast<std::size_t>(got);
    }
}
