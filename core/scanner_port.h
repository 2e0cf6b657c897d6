#pragma once

// What the rule actions use from the scanner. The generated scanner fills it
// with flex's input() and start-condition stack; tests fill it with fakes.
enum class Section { Prototypes, Typedefs };

constexpr int kEndOfInput = -1;

struct ScannerPort {
    int (*next)();            // the next input byte 0..255, or kEndOfInput from then on
    void (*push)(Section);    // push the current start condition, enter section
    void (*pop)();            // back to the start condition saved last
};
