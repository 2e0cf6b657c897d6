#pragma once

#include <string>

// One captured entry point of a wanted block.
struct FunctionRecord {
    std::string returnText;     // return type and calling convention as written
    std::string name;           // entry point name, registry prefix included
    std::string parameterText;  // "(...)" from the typedef; empty until one fills it
};
