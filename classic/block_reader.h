#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "declaration.h"
#include "dialect.h"

// One extension block as the header has it: its name and the prototypes and
// pointer typedefs found anywhere inside it, nested conditionals included.
struct RawBlock {
    std::string name;
    std::string arena;  // the declarations' texts
    std::vector<Declaration> prototypes;
    std::vector<Declaration> typedefs;

    void clear()
    {
        name.clear();
        arena.clear();
        prototypes.clear();
        typedefs.clear();
    }
};

// Finds the blocks of a header, in either layout. A block starts with the
// line pair "#ifndef GL_NAME" / "#define GL_NAME 1" (each line exactly so,
// the names made of [A-Za-z0-9_]) and ends at the "#endif" that closes its
// "#ifndef"; the end of the text ends an open block. The first block start
// tells GL ("GL_") from WGL ("WGL_"); after it only that prefix starts a
// block. Text outside blocks is passed over. Calls take(dialect, block) for
// each block in header order; the block is reused for the next one.
template <typename Take>
void readBlocks(std::string_view text, Take&& take);

// The parts of readBlocks, for its template.
namespace block_reading {
// Whether line and next are a block start for prefix; name is then the block's name.
bool isBlockStart(std::string_view line, std::string_view next, std::string_view prefix, std::string_view& name);
// +1 for a line that opens a conditional, -1 for one that closes it, 0 else;
// directive is set for every preprocessor line.
int conditionalStep(std::string_view line, bool& directive);
// The line starting at pos (without its line feed); pos moves past it.
std::string_view takeLine(std::string_view text, std::size_t& pos);
std::string_view peekLine(std::string_view text, std::size_t pos);
}  // namespace block_reading

#include "block_reader_impl.h"
