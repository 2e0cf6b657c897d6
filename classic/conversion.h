#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"
#include "written_entries.h"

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

// Converts headers one after another into one output, as convertHeader
// does one: an entry point that an earlier header wrote is left out as in
// one header, and so is, whole, a block of a name that an earlier header
// has, each with a warning.
class Converter {
public:
    // skip and sink are kept by reference: they must outlive the converter.
    Converter(const NameSet& skip, OutputKind kind, const OutputSink& sink) : skip_(skip), kind_(kind), sink_(sink) {}
    Converter(NameSet&&, OutputKind, const OutputSink&) = delete;
    Converter(const NameSet&, OutputKind, OutputSink&&) = delete;

    // Converts the next header; its warnings are appended to those before.
    void add(std::string_view text);

    // The conversion so far.
    const Conversion& conversion() const { return conversion_; }

    // Hands the last piece to the sink; the conversion of all the headers.
    Conversion& finish();

private:
    const NameSet& skip_;
    OutputKind kind_;
    const OutputSink& sink_;
    Conversion conversion_;
    std::string piece_;
    std::vector<Entry> entries_;
    PairingScratch scratch_;
    WrittenEntries written_;
    NameSet earlierBlocks_;               // of the headers before this one
    std::vector<std::string> blocks_;    // of this one
};

// The same, the output collected into one string.
std::string convertedText(std::string_view text, const NameSet& skip, OutputKind kind,
                          std::vector<std::string>* warnings = nullptr);
