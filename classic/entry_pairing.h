#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "block_reader.h"

// An entry point as the classic layout writes it; the texts lie in its
// block's store.
struct Entry {
    Span name;        // glFoo
    Span typeName;    // PFNGLFOOPROC
    Span returnType;  // written so that the generators read it right
    Span parameters;  // "(...)", every parameter named
};

using NameSet = std::unordered_set<std::string>;

// Storage reused from block to block.
struct PairingScratch {
    std::vector<char> typedefUsed;  // per typedef: 0 unused, 1 a repeat (warned about), 2 taken
    std::vector<char> prototypeRepeated;
    std::string typeName;
    struct Named {
        std::uint64_t hash;
        std::string_view name;
        std::size_t index;
    };
    std::vector<Named> sorted;  // names with their index, in hash order
};

// A hash of a name, for the lookups by name.
std::uint64_t nameHash(std::string_view name);

// Pairs each prototype of the block with its typedef by name (PFN + upper
// case + PROC), in prototype order, into entries; the type and parameters
// come from the typedef, which is what the pointer variable has. An entry
// point named in skip is left out silently. Every other entry point that
// cannot be written right, or that lacks its other half, is left out with
// one warning line (without the program's prefix) appended to warnings.
void pairEntries(const RawBlock& raw, const NameSet& skip, std::vector<std::string>& warnings,
                 std::vector<Entry>& entries, PairingScratch& scratch);
