#pragma once

#include <set>
#include <string>
#include <vector>

#include "header_entry_points.h"
#include "loader_stubs.h"

// What a loader generated from a header must be, whatever the header's layout:
// - each stub repeats its entry point's typedef: return type and parameters;
// - it binds the pointer of the entry point's own name and type, in the block
//   the prototype stands in;
// - it returns a value exactly when the entry point does;
// - it forwards every parameter by name, in order;
// - each entry point with a prototype and a typedef has one stub, one
//   declaration and one definition, apart from those named in leftOut;
// - there is nothing else.
// Each difference is one short line: the entry point, what was expected, what
// was found.
std::vector<std::string> loaderDifferences(const HeaderEntryPoints& header, const LoaderText& loader,
                                           const std::set<std::string>& leftOut);

// The entry points that warning lines name (words that begin "gl", "wgl" or
// "egl" and an upper-case letter or digit).
std::set<std::string> entryPointsNamedIn(const std::string& warnings);

// The first few differences, one a line, and how many there were.
std::string firstDifferences(const std::vector<std::string>& differences);
