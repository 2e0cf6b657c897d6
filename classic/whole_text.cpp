#include "whole_text.h"

#include <cerrno>

#include <sys/stat.h>

#include "text_mode_reader.h"

bool readWholeText(std::FILE* file, std::string& text)
{
    TextModeStream stream{file};
    // Read straight into the string: only the new chunk is cleared each
    // time, and the string grows geometrically. The chunk grows from small,
    // so that a short input costs little.
    std::size_t chunk = 1 << 14;
    // A file's size, where it has one, saves growing the string step by step.
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        text.reserve(text.size() + static_cast<std::size_t>(status.st_size) + (1 << 20));
    for (;;) {
        std::size_t used = text.size();
        if (chunk < (1u << 20) && used >= chunk)
            chunk *= 2;
        text.resize(used + chunk);
        errno = 0;
        long got = readTextMode(stream, &text[used], chunk);
        text.resize(used + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got < 0) {
            if (errno == 0)
                errno = EIO;
            return false;
        }
        if (got == 0)
            return true;
    }
}
