#include "conversion.h"

#include "block_reader.h"

Conversion convertHeader(std::string_view text, const NameSet& skip)
{
    Conversion conversion;
    readBlocks(text, [&](const Dialect& dialect, const RawBlock& raw) {
        conversion.dialect = &dialect;
        conversion.blocks.push_back(pairEntries(raw, skip, conversion.warnings));
    });
    return conversion;
}
