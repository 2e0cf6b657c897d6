#pragma once

#include <string_view>

#include "entry_pairing.h"

// The names of the functions that a C header declares (as `GL/gl.h` declares
// glBlendColor): in every statement outside preprocessor lines that is not a
// typedef, the identifier right before its first "(".
NameSet functionsDeclaredIn(std::string_view text);
