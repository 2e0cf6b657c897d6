#pragma once

#include <string>
#include <string_view>

#include "function_record.h"
#include "variant_profile.h"

// The warnings about a user's input that still gives exit status 0. Each is
// one line on standard error, "<program>: warning: ...".

// Header and list text can hold anything: bytes outside printable ASCII, and
// the backslash, become \xNN, so that a warning stays one printable line.
// In a namespace, as quorvi-classic has a printable of its own and quorvi
// links both.
namespace generator_text {
std::string printable(std::string_view text);
}
using generator_text::printable;

// A prototype whose name is shorter than the registry prefix, in
// CurrentExtension; rest is the prototype after that name, up to its ";".
void warnNameTooShort(const FunctionRecord& record, std::string_view rest, const VariantProfile& profile);

// Before the scan, when the program was given arguments: it ignores them,
// and says how it is run instead.
void warnIgnoredArguments(const VariantProfile& profile, int argumentCount);

// Before the scan, when standard input is a terminal: one line saying what
// the program waits for, so that a forgotten "<" does not look like a hang.
void noteTerminalInput(const VariantProfile& profile);

// After the scan: no block start was met, so the files have empty bodies.
void warnNoBlock(const VariantProfile& profile);

// After the scan: the first sign of the generated layout, if the scan met one.
void warnGeneratedLayout(const VariantProfile& profile);

// After the scan: each name of WantedList that named no block, once.
void warnUnfoundNames(const VariantProfile& profile);
