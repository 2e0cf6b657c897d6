#pragma once

#include <string>

#include "variant_profile.h"

// Checks on a pair of generated files that hold whatever the input was.

// Both files start with their leading texts and frame opening and end with
// their frame closing.
bool framesAreIntact(const std::string& header, const std::string& source, const VariantProfile& profile);

// Each "extern <type> <name>;" line of the header whose name is an identifier
// has, in the source, one stub that binds the name and one definition line
// "<type> <name> = Init...;" (n of each when the name is declared n times).
bool everyPointerHasOneStubAndOneDefinition(const std::string& header, const std::string& source,
                                            const VariantProfile& profile);
