#pragma once

#include <map>
#include <string>

#include "compilers.h"

// The names an object file or program holds, as nm lists them, each with its
// type letter ("D" defined data, "T" code, "U" undefined, ...), without the
// "_" that i686 Windows puts before every C name.
struct SymbolTable {
    std::map<std::string, char> types;
    std::string failure;  // nm's messages when it failed, else empty
};

// nm with options ("-g --defined-only": the external names defined) on file.
SymbolTable symbolsOf(const Compiler& compiler, const std::string& file, const std::string& options);
