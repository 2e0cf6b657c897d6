#pragma once

#include "variant_profile.h"

// The profile that the probe targets' scanner hands its actions: the loader's
// or the companion's, whichever generator the target runs at the time. Both
// read the same scanner words, so one scanner serves the two generators in
// one process (two generated scanners could not be linked together).
const VariantProfile& scannedProfile();
