#include "whole_text.h"

#include <cerrno>
#include <vector>

#include "text_mode_reader.h"

bool readWholeText(std::FILE* file, std::string& text)
{
    TextModeStream stream{file};
    std::vector<char> buffer(1 << 20);
    for (;;) {
        errno = 0;
        long got = readTextMode(stream, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == 0)
                errno = EIO;
            return false;
        }
        if (got == 0)
            return true;
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}
