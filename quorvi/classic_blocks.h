#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialect.h"

// The classic text that quorvi-classic writes, read back as blocks, so that
// quorvi can hand the generators a text with entry points added or left out.

// One entry point: its prototype line and its typedef line, without their
// line feeds, as the classic text has them.
struct ClassicEntry {
    std::string_view name;
    std::string_view prototype;
    std::string_view typedefLine;
};

struct ClassicBlock {
    std::string_view name;
    std::vector<ClassicEntry> entries;
};

// The blocks of text, a classic text of dialect, in order; the views lie in
// text.
std::vector<ClassicBlock> readClassicBlocks(std::string_view text, const Dialect& dialect);

// One block in the classic layout, as quorvi-classic writes it.
void appendClassicText(std::string& out, const ClassicBlock& block, const Dialect& dialect);
