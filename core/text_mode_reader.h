#pragma once

#include <cstddef>
#include <cstdio>

// A stream read the way the Windows C runtime reads a text-mode stream: a CR
// directly before an LF is dropped, any other CR is kept, and a Ctrl-Z byte
// ends the stream. On Windows the runtime does this itself, so the reader
// passes the bytes through unchanged there and the translation is never done
// twice.
struct TextModeStream {
    std::FILE* file;
    bool ended = false;  // Ctrl-Z or the end of the file was met
};

// Fills buffer (capacity at least 1) with up to capacity bytes of translated
// text. Returns the number of bytes, 0 only at the end of the stream, or -1
// after a read error. How the text is split into reads changes none of it:
// flex asks for as little as one byte where its buffer is nearly full.
long readTextMode(TextModeStream& stream, char* buffer, std::size_t capacity);
