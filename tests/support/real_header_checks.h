#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "variant_profile.h"

// Checks of a generator's output that hold for any header, whatever it holds.

// The pointer types of the header body's extern declarations, in order.
// Pointer types need not be identifiers: the generator writes what the header gives.
std::vector<std::string> declaredPointerTypes(const std::string& headerBody);

// Lines of text that begin with prefix.
int countLinesStartingWith(const std::string& text, const std::string& prefix);

// The extension names of the header's block starts ("#ifndef X\n#define X 1").
std::vector<std::string> blockNames(const std::string& header, const std::string& prefix);

// Compiles file (-c, warnings as errors) with the given compiler and extra
// options; returns the compiler's messages, empty on success.
std::string compileQuietly(const std::string& command, const std::string& file, const std::string& options);

// Runs program on header with the wanted list and expects: exit status 0;
// every declared pointer type, but those in oddTypes, a typedef of the header;
// as many stubs, lookups and pointer definitions as declarations.
void expectConsistentOutput(const std::string& program, const VariantProfile& profile, const std::string& header,
                            const std::optional<std::string>& wantedList, const std::set<std::string>& oddTypes);

// A header for expectLayoutWarningOnWhereDue: whether it is in the generated layout.
struct LayoutCase {
    std::string path;
    bool generated;
};

// Runs program on each header that is there, with every block and with the
// wanted list, and expects the generated-layout warning exactly once for a
// header in that layout and never for a classic one. Every other warning line
// must begin with allowedWarning (none is allowed when it is empty). Skips the
// test when none of the headers is there.
void expectLayoutWarningWhereDue(const std::string& program, const VariantProfile& profile,
                                 const std::vector<LayoutCase>& headers, const std::string& wantedList,
                                 const std::string& allowedWarning);
