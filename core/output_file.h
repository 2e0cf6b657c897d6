#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "variant_profile.h"

// Writes the parts to the file in the working folder, one after the other
// with nothing between them, in text mode. On failure the message goes to
// standard error, "<program>: cannot write <file>: <reason>", and the result
// is false.
bool writeOutputFile(const VariantProfile& profile, std::string_view fileName,
                     std::initializer_list<std::string_view> parts);

// "<program>: <what> <file>: <reason>" on standard error.
void reportFileFailure(const VariantProfile& profile, const char* what, std::string_view file,
                       const std::string& reason);
