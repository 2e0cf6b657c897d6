#pragma once

#include <string>
#include <vector>

// One run of quorvi-classic on its arguments (without the program name).
// Returns the exit status: 0 done (warnings allowed), 1 the output cannot be
// written, 2 an input cannot be read, 64 bad usage.
int runClassic(const std::vector<std::string>& arguments);
