#pragma once

#include <string_view>

#include "variant_profile.h"

// Checks on a pair of generated files that hold whatever the input was.

// The length of the header's leading texts and frame opening: the profile's
// headerFrameOpen or, when its emitter chooses the opening after the scan,
// whichever of its choices the header holds. npos when the header starts
// with none of them.
std::size_t headerOpeningLength(std::string_view header, const VariantProfile& profile);

// Both files start with their leading texts and frame opening and end with
// their frame closing.
bool framesAreIntact(std::string_view header, std::string_view source, const VariantProfile& profile);

// Each "extern <type> <name>;" line of the header whose name is an identifier
// has, in the source, one stub that binds the name and one definition line
// "<type> <name> = Init...;" (n of each when the name is declared n times).
// In quorvi's own form (the profile's pointerPrefix) each "#define <name>
// <prefix><name>" of the header has one stub that binds <prefix><name> to the
// lookup of <name>, and one definition "... = <prefix>init_<name>;".
bool everyPointerHasOneStubAndOneDefinition(std::string_view header, std::string_view source,
                                            const VariantProfile& profile);
