#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code_lines.h"
#include "declaration.h"
#include "dialect.h"
#include "statement_splitter.h"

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

// Finds the blocks of a header, in either layout, in the text as a compiler
// reads it (code_lines.h): comments are not code. A block starts with the
// directive pair "#ifndef GL_NAME" / "#define GL_NAME 1" (blank lines may
// stand between them, blanks around the words; the names made of
// [A-Za-z0-9_]) and ends at the "#endif" that closes its "#ifndef"; the end
// of the text ends an open block. The first block start tells GL ("GL_")
// from WGL ("WGL_"); the first prototype of a GL_ header that reads right
// tells GL ("APIENTRY") from GL ES ("GL_APIENTRY"). The pair
// "#ifndef GL_GLES_PROTOTYPES" / "#define GL_GLES_PROTOTYPES 1" of the GL ES
// core headers is not a block. Whatever holds an entry point and cannot be written as
// a block is left out with a warning line (without the program's prefix):
// a prototype outside every block, a block of the other prefix, a block
// inside a block (its entry points count as the outer block's), a
// declaration that a preprocessor line or the end of the text cuts (it is
// given to the block with that problem), and the text after a comment that
// never closes.
class BlockReader {
public:
    BlockReader(std::string_view text, std::vector<std::string>& warnings) : lines_(text), warnings_(warnings) {}

    // Reads the next block into block (which is cleared first); false when
    // the text holds no more.
    bool next(RawBlock& block);

    // The dialect of the first block (GL ES once a prototype says so); null
    // before it.
    const Dialect* dialect() const { return dialect_; }

    // Whether a prototype of a GL_ header has told GL from GL ES.
    bool kindKnown() const { return kindKnown_; }

private:
    const Dialect* blockStartOn(std::string_view line, bool isDirective, std::string_view word,
                                std::string_view rest);
    bool finish(RawBlock& block);
    void readOutside(std::string_view line, bool isDirective);
    void warnIfEntryPoint(std::string_view statement);
    void cutStatement(RawBlock& block, std::string_view why);
    void addStatement(RawBlock& block, std::string_view statement);
    Declaration readEntry(RawBlock& block, std::string_view statement);

    CodeLines lines_;
    std::vector<std::string>& warnings_;
    const Dialect* dialect_ = nullptr;
    const Dialect* blockDialect_ = nullptr;  // of the block being read
    bool kindKnown_ = false;                 // whether a GL_ header's prototypes told GL from GL ES
    StatementSplitter splitter_;
    TokenList tokens_;
    std::string outsideArena_;
    // The depth of the "#ifdef _NAME_H_" inside the block being read, 0 when
    // outside one, and its name: the entry points under it take their types
    // from another header, which the loader does not include.
    int otherHeaderDepth_ = 0;
    std::string otherHeader_;
    const Dialect* candidate_ = nullptr;  // of an "#ifndef" line that may start a block
    std::string candidateName_;
    bool ended_ = false;
};

// Calls take(dialect, block) for each block of text in header order; the
// block is reused for the next one. Warnings are appended to warnings in
// header order.
template <typename Take>
void readBlocks(std::string_view text, std::vector<std::string>& warnings, Take&& take)
{
    BlockReader reader(text, warnings);
    RawBlock block;
    while (reader.next(block))
        take(*reader.dialect(), static_cast<const RawBlock&>(block));
}

// The parts of the reading that the skip list's reading shares.
namespace block_reading {
// Whether line is a preprocessor line ("#" or "%:" after blanks); word is
// then its directive name and rest the text after it, without blanks
// around it.
bool readDirective(std::string_view line, std::string_view& word, std::string_view& rest);
// +1 for a directive that opens a conditional, -1 for one that closes it, 0 else.
int conditionalStep(std::string_view word);
}  // namespace block_reading
