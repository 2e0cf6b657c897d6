#pragma once

#include <string_view>

// The registry table compiled into quorvi, in the text that readRegistryTable
// reads. registry_table.cpp defines it; scripts/derive-registry-table makes
// that file from gl.xml.
std::string_view builtInRegistryTable();
