#pragma once

#include <string_view>

#include "scanner_port.h"
#include "variant_profile.h"

// The scanner's rule actions. Each reads and updates the program state; the
// capture actions read the rest of their construct through port.next().

// Block start: match is "#ifndef <name>\n#define ... 1\n".
void beginBlock(std::string_view match, const VariantProfile& profile);

// "#ifdef ..._PROTOTYPES" line: enter the prototype section of a wanted block.
void openPrototypes(const ScannerPort& port);

// Prototype lead word: captures return text and name, skips to past the ";".
void capturePrototype(const ScannerPort& port, const VariantProfile& profile);

// "#endif" line in the prototype section: the typedef section follows.
void closePrototypes(const ScannerPort& port);

// Typedef line up to its parameter list: fills the next record's parameters.
void captureTypedef(const ScannerPort& port);

// Bare "#endif" line in the typedef section: emits the block and forgets it.
void flushBlock(const ScannerPort& port, const VariantProfile& profile);
