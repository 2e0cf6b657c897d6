#pragma once

// The probe companion checked against the loader generated from the same
// input, both read back as text (no code of the emitters is used):
//   - the companion's flags, in its header and in its source, are the
//     loader's block comments, each name once, in the order of its first
//     comment;
//   - the assignments of each block's lack function are the loader's stubs
//     under that block's comments, in order, each name once, and a name that
//     other blocks have too is guarded by their flags, in their order;
//   - the missing stubs are those stubs, each name under its first block;
//   - each missing stub's first line is its loader stub's with only the stub
//     name changed: the same return text and the same parameter list.
//
// The texts are read line by line, so the check holds for loaders whose
// stubs each read as one signature line and the five lines of their body: an
// entry point whose return or parameter text spans lines, or whose name is
// not one word, makes the loader unread, and the input goes unchecked.

#include <cstddef>
#include <string_view>

struct CompanionNames {
    std::string_view lowerPrefix;  // "quorvi_": missing stubs, lack functions, handler
    std::string_view upperPrefix;  // "QUORVI_": flags
    std::size_t namePrefixLength;  // what the loader's stub names drop of an entry point's name
};

struct CompanionComparison {
    bool loaderRead = false;           // false: the input went unchecked
    const char* disagreement = nullptr;  // the property broken, or null
};

// The four texts are the generated bodies, within their frames.
CompanionComparison compareCompanion(std::string_view loaderHeader, std::string_view loaderSource,
                                     std::string_view companionHeader, std::string_view companionSource,
                                     const CompanionNames& names);
