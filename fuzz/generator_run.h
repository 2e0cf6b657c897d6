#pragma once

// One whole run of a generator in memory, as the generator targets make it:
// wanted list and standard input in, both files out, from the initial program
// state each time.
//
// The files live in memory. A target is linked with -Wl,--wrap=fopen and
// -Wl,--wrap=open (and writev, fstat, ftruncate, close): the wanted list's
// fopen comes to __wrap_fopen, which serves it as a memory stream, and the
// driver's open of each output to __wrap_open, which hands out a descriptor
// of a memory file kept from one run to the next; standard input is a memory
// stream too. On disk, file creation and removal took most of the time.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "variant_profile.h"

struct Inputs {
    std::optional<std::string_view> wantedList;  // no extspec.txt when empty
    std::string_view standardInput;
};

struct Outputs {
    int status = -1;
    std::string header;  // empty when the run did not write it
    std::string source;
};

bool operator==(const Outputs& a, const Outputs& b);

// The fuzz input's layout: byte 0 is L. L == 0: no extspec.txt; otherwise
// extspec.txt holds the next L - 1 bytes. The rest is standard input.
Inputs splitFuzzInput(const std::uint8_t* data, std::size_t size);

// A program's scanner: the two entry points of its <program>_scanner namespace.
struct Scanner {
    void (*scanHeader)();
    void (*resetScanner)();
};

// Runs the generator of profile, with scanner, on inputs. The
// state is put back afterwards too, so that a run frees what it allocated
// and libFuzzer's malloc and free counts only part on a real leak.
void runInMemory(const VariantProfile& profile, const Scanner& scanner, const Inputs& inputs, Outputs& outputs);

// Sends the programs' warnings to a stream that drops them: they would flood
// the log. The sanitizers and libFuzzer write to descriptor 2 directly and
// are still seen, and so is broken's report. Called once, at initialisation.
void quietenStandardError();

// Reports the property on the real standard error and aborts, so that
// libFuzzer saves the input.
[[noreturn]] void broken(const char* property);

// The generated body of text: what lies between the profile's leading texts
// and frame opening and its frame closing, which text is known to have.
std::string_view headerBody(std::string_view header, const VariantProfile& profile);
std::string_view sourceBody(std::string_view source, const VariantProfile& profile);
