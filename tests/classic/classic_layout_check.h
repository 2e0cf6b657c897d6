#pragma once

#include <string>
#include <string_view>

#include "dialect.h"

// Checks, independently of the converter's own code, that text is the
// classic layout as the generators read it: nothing but blocks, each its
// "#ifndef"/"#define" pair, either a bare "#endif" or a prototype section
// of one-line prototypes followed by the typedefs of the same entry points
// in the same order, then "#endif" and an empty line; no typedef name twice
// in the whole text (so no entry point either); every return type and
// parameter list in a form the generators' capture reads right. Returns ""
// or the first problem, naming its line.
std::string classicLayoutProblem(std::string_view text, const Dialect& dialect);
