#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

// All of a file's text, in one buffer that is never cleared before it is
// filled (a header may be large, and clearing it costs as much as reading).
// It grows with realloc, which moves a large buffer without copying it.
struct WholeText {
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<char, Free> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;

    std::string_view view() const { return std::string_view(bytes.get(), size); }
};

// Reads all of file in text mode (CR LF as LF, a lone CR kept, Ctrl-Z ends
// the text) into text. False after a read error or when memory runs out,
// with errno set.
bool readWholeText(std::FILE* file, WholeText& text);
