#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"

enum class OutputKind {
    Classic,  // the header in the classic layout
    List,     // one line per block: name and number of entry points
};

// Takes the output a piece at a time, in order; false stops the conversion
// (the output cannot be written).
using OutputSink = std::function<bool(std::string_view)>;

// A header converted.
struct Conversion {
    const Dialect* dialect = &kGlDialect;  // GL when the header has no block at all
    std::vector<std::string> warnings;     // one line each, without the program's prefix
    bool stopped = false;                  // the sink refused a piece
};

// Converts text and hands the output to sink in pieces of about a megabyte,
// so that it is never held whole beside the input.
Conversion convertHeader(std::string_view text, const NameSet& skip, OutputKind kind, const OutputSink& sink);

// The same, the output collected into one string.
std::string convertedText(std::string_view text, const NameSet& skip, OutputKind kind,
                          std::vector<std::string>* warnings = nullptr);
