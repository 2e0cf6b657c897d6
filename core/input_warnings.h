#pragma once

#include <string>
#include <string_view>

#include "function_record.h"
#include "variant_profile.h"

// The warnings about a user's input that still gives exit status 0. Each is
// one line on standard error, "<program>: warning: ...".

// Header and list text can hold anything: bytes outside printable ASCII, and
// the backslash, become \xNN, so that a warning stays one printable line.
std::string printable(std::string_view text);

// A prototype whose name is shorter than the registry prefix, in
// CurrentExtension; rest is the prototype after that name, up to its ";".
void warnNameTooShort(const FunctionRecord& record, std::string_view rest, const VariantProfile& profile);

// After the scan: the first sign of the generated layout, if the scan met one.
void warnGeneratedLayout(const VariantProfile& profile);

// After the scan: each name of WantedList that named no block, once.
void warnUnfoundNames(const VariantProfile& profile);
