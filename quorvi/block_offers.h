#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "classic_blocks.h"
#include "converted_header.h"
#include "registry.h"

// What each block of a header offers once the registry is asked: the
// header lists the functions of an extension promoted to core only under
// its version block, and the registry knows every block that requires them.

struct RegistryUse {
    const Registry* registry = nullptr;  // null: the header alone (WGL)
    RegistryApi api = RegistryApi::Gl;
    bool core = false;     // the core profile: leave out what it removes
    long coreVersion = 0;  // M * 1000 + N of the core profile's version; 0: the newest
};

enum class RegistryStatus {
    Unknown,     // the registry has no block of the name
    TokensOnly,  // the registry knows it, with no command
    Commands,    // the registry lists commands for it
};

struct BlockOffer {
    // The header's own entry points (less what the profile leaves out), then
    // the registry's that the header types elsewhere: what a loader of this
    // block alone declares.
    std::vector<const ClassicEntry*> entries;
    std::size_t own = 0;
    RegistryStatus status = RegistryStatus::Unknown;
    std::size_t registryCommands = 0;  // the registry's commands of it in the profile
    bool compatibilityOnly = false;    // an extension of the compatibility profile only
};

struct HeaderOffers {
    const Dialect* dialect = &kGlDialect;
    std::vector<ClassicBlock> blocks;  // views of the header's classic text
    std::vector<BlockOffer> offers;    // one per block
};

// The offers of every block of header, which must outlive them.
HeaderOffers offersOf(const ConvertedHeader& header, const RegistryUse& use);

// The blocks' counts as the offers have them, in place of the header's.
void countOffers(ConvertedHeader& header, const HeaderOffers& offers);

// The classic texts the generators read for the wanted blocks (none: every
// block). The loader's text declares each entry point once: where the
// header lists it, if a wanted block of the header does, else in the first
// wanted block that the registry says offers it. The probe companion's text
// gives each wanted block every entry point it offers, so that an entry
// point lacks only when all its providers do; it is made only for probe.
// Each is the header's own text when none of its blocks differs from the
// header's.
struct GeneratorTexts {
    std::string loader;
    std::string probe;
};
GeneratorTexts generatorTexts(const ConvertedHeader& header, const HeaderOffers& offers,
                              const std::vector<std::string>& wanted, bool probe);
