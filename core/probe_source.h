#pragma once

#include <string>
#include <vector>

#include "probe_block.h"
#include "variant_profile.h"

// The generated bodies of a probe companion, between the profile's frames.
// Each block's entry points have names at least namePrefixLength long. The
// blocks that hold an entry point's name are its providers (a name repeated
// within a block counts once): it is missing only while every one of them
// lacks, and its stub, pointer and copies are written once, in the section of
// its first provider in header order, which is the block its stub hands the
// handler.

// The header's: a flag per block, then the pointer set's type.
std::string probeHeaderBody(const std::vector<ProbeBlock>& blocks, const VariantProfile& profile);

// The source's: per block its flag, the missing stubs of the entry points it
// provides first and the function that points its entry points there (one
// with other providers only when none of their flags is set); the block
// table, sorted by name; the pointer set's save and restore.
std::string probeSourceBody(const std::vector<ProbeBlock>& blocks, const VariantProfile& profile);

// A block name <lead><major>_<minor> (lead "GL_VERSION_", "GL_ES_VERSION_")
// gives its version; any other name gives 0 and 0.
struct BlockVersion {
    int major = 0;
    int minor = 0;
};
BlockVersion blockVersion(const std::string& name, std::string_view lead);
