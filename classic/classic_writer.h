#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"
#include "entry_pairing.h"

// One block in the classic layout, followed by an empty line. The entries'
// texts lie in arena.
void appendClassicBlock(std::string& out, const Dialect& dialect, std::string_view name, const std::string& arena,
                        const std::vector<Entry>& entries);

// One line of the block list: the name, a blank, the number of entry points.
void appendListLine(std::string& out, std::string_view name, std::size_t count);
