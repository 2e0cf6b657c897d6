#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"

// A header read and its entry points paired, ready to be written.
struct Conversion {
    const Dialect* dialect = &kGlDialect;  // GL when the header has no block at all
    std::vector<Block> blocks;
    std::vector<std::string> warnings;  // one line each, without the program's prefix
};

Conversion convertHeader(std::string_view text, const NameSet& skip);
