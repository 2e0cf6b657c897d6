#pragma once

#include <string>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"

// The blocks in the classic layout, each followed by an empty line.
std::string classicText(const Dialect& dialect, const std::vector<Block>& blocks);

// One line per block: its name, a blank, and the number of entry points written.
std::string blockListText(const std::vector<Block>& blocks);
