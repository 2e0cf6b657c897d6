#pragma once

#include <string_view>
#include <vector>

#include "converted_header.h"
#include "debug_names.h"
#include "registry.h"

// The names that a loader's debug form gives GLenum arguments: of every
// value the headers #define a token to (in order, as one), the first name
// without a vendor's suffix, else the first; and, where the registry has
// them (registry's groups and parameters; null: none), each entry point's
// parameter groups, a group naming each value by its first unsuffixed
// token, else its first.
DebugNames debugNamesOf(const std::vector<NamedText>& headers, const Registry* registry);

// "GL_RGBA8_OES" ends with a vendor's suffix; "GL_RGBA8" does not.
bool hasVendorSuffix(std::string_view token);
