#pragma once

#include "variant_profile.h"

// One run of a generator: load the wanted list, scan standard input with scan,
// write the header and the source. Returns the exit status: 0 when both files
// were written, 1 when the wanted list could not be read (nothing written) or
// an output file could not be written (the other one still is). The program's
// arguments, argumentCount of them, change nothing but a warning. A caller
// that has told the user itself of the wanted names that name no block
// (namesChecked: quorvi, whose user never wrote the wanted list) gets no
// warning about them.
int runGenerator(const VariantProfile& profile, void (*scan)(), int argumentCount = 0, bool namesChecked = false);
