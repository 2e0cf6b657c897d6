#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "block_reader.h"

// An entry point as the classic layout writes it.
struct Entry {
    std::string name;        // glFoo
    std::string returnType;  // written so that the generators read it right
    std::string parameters;  // "(...)", every parameter named
};

struct Block {
    std::string name;
    std::vector<Entry> entries;
};

using NameSet = std::unordered_set<std::string>;

// Pairs each prototype of the block with its typedef by name (PFN + upper
// case + PROC), in prototype order; the type and parameters come from the
// typedef, which is what the pointer variable has. An entry point named in
// skip is left out silently. Every other entry point that cannot be written
// right, or that lacks its other half, is left out with one warning line
// (without the program's prefix) appended to warnings.
Block pairEntries(const RawBlock& raw, const NameSet& skip, std::vector<std::string>& warnings);
