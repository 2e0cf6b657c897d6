#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"

// A block of the header: its name and its number of entry points.
struct HeaderBlock {
    std::string name;
    std::size_t entryPoints = 0;
    // The commands the registry lists for it; -1 when the registry does not
    // know it or was not asked.
    long registryCommands = -1;
    bool compatibilityOnly = false;  // an extension the registry gives no core profile
};

// A header in the classic layout, with the blocks it has, as quorvi-classic
// makes and lists it.
struct ConvertedHeader {
    const Dialect* dialect = &kGlDialect;
    std::string classicText;
    std::vector<HeaderBlock> blocks;
    std::vector<std::string> warnings;  // the conversion's, without a prefix

    const HeaderBlock* find(std::string_view name) const;
    std::size_t entryPoints() const;
};

// A header's name, for messages, and its text.
struct NamedText {
    std::string name;
    std::string_view text;
};

// Converts the headers in order into one classic text, as quorvi-classic
// converts several, leaving out the entry points named in skip. With more
// than one header, each warning begins with its header's name.
ConvertedHeader convertForGeneration(const std::vector<NamedText>& headers, const NameSet& skip);
ConvertedHeader convertForGeneration(std::string_view text, const NameSet& skip);
