#pragma once

#include <string>

// What the rule actions use from the scanner. The generated scanner fills it
// with flex's input() and start-condition stack; tests fill it with fakes.
enum class Section { Prototypes, Typedefs };

constexpr int kEndOfInput = -1;

struct ScannerPort {
    int (*next)();            // the next input byte 0..255, or kEndOfInput from then on
    // Reads what next() would give, byte by byte, up to and including the first
    // stop byte, and appends the bytes before it to *text unless text is null.
    // False when the input ended first. The same reads in fewer calls: a
    // capture costs one call, not one per byte.
    bool (*readPast)(char stop, std::string* text);
    void (*push)(Section);    // push the current start condition, enter section
    void (*pop)();            // back to the start condition saved last
};
