#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converted_header.h"
#include "registry.h"
#include "variant_table.h"

// What the user wants of a header.
struct Wanted {
    std::vector<std::string> names;        // -e and --extensions-file, in order
    std::optional<std::string> version;    // "M.N": --gl-version or --gles-version
    bool warnUnknown = false;
    bool probe = false;                    // a block's flag is wanted even where it loads nothing
    bool coreProfile = false;              // --profile core
};

// The blocks for the generators and what the user must hear about them.
struct Selection {
    std::vector<std::string> names;     // extspec.txt's; empty: every block
    std::vector<std::string> errors;    // one message each; any error writes nothing
    std::vector<std::string> warnings;
    bool unknownNames = false;          // an error is a name that names no block
};

// Checks the wanted names and the version against the header's blocks (named
// headerName in messages) and adds the version's blocks, as the CMake
// functions' VERSION keyword does: GL_VERSION_1_2 up to GL_VERSION_M_N, or
// GL_ES_VERSION_2_0 up to GL_ES_VERSION_M_N. The header's counts are those
// of the blocks' offers; registry, when given, is the one they were asked of.
Selection selectBlocks(const Wanted& wanted, const ConvertedHeader& header, const Variant& variant,
                       const std::string& headerName, const Registry* registry = nullptr);

// Why name names no block, and the likely way out: "; the header has GL_X",
// a near match in another case or spelling, the other command's prefix, the
// version block of GL for GL ES and the reverse; for GL, with no such way
// out, whether the registry knows the name.
std::string unknownNameHint(const std::string& name, const ConvertedHeader& header, const Variant& variant,
                            const Registry* registry = nullptr);

// Levenshtein distance of a and b, given up (limit + 1) once it exceeds
// limit: the nearness of a mistyped name, or option, to a known one.
std::size_t editDistance(const std::string& a, const std::string& b, std::size_t limit);

// A version block's version (GL_VERSION_M_N or GL_ES_VERSION_M_N, as lead
// says) as M * 1000 + N, or -1 for other names and an empty lead; the
// core's reading of a block name, which the probe companions' table uses.
long versionOfBlock(const std::string& name, std::string_view lead);
