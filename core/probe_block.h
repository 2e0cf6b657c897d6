#pragma once

#include <string>
#include <vector>

#include "function_record.h"

// A wanted block as the probe generators collect it: its name and its entry
// points, in header order.
struct ProbeBlock {
    std::string name;
    std::vector<FunctionRecord> entryPoints;
};
