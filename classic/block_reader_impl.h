/*
 * Walks header text line by line and hands each extension block to a callback. The outer loop
 * looks for the pair of lines that starts a block; the inner one feeds the block's lines through
 * the splitter and the declaration reader into a single RawBlock. The first block start fixes the
 * dialect, and later starts must carry its prefix.
 */
#pragma once

#include "statement_splitter.h"

template <typename Take>
void readBlocks(std::string_view text, Take&& take)
{
    using namespace block_reading;
    const Dialect* dialect = nullptr;
    StatementSplitter splitter;
    TokenList tokens;
    RawBlock block;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string_view line = takeLine(text, pos);
        if (line.substr(0, 8) != "#ifndef ")
            continue;
        /* Only looked at, not taken: if the pair does not match, this line is still read in the
           next round. */
        std::string_view next = peekLine(text, pos);
        std::string_view name;
        if (dialect == nullptr) {
            if (isBlockStart(line, next, kGlDialect.blockPrefix, name))
                dialect = &kGlDialect;
            else if (isBlockStart(line, next, kWglDialect.blockPrefix, name))
                dialect = &kWglDialect;
            else
                continue;
        } else if (!isBlockStart(line, next, dialect->blockPrefix, name)) {
            continue;
        }
        takeLine(text, pos);
        block.clear();
        block.name.assign(name.data(), name.size());
        splitter.reset();
        /* Counts the block's own "#ifndef", so a nested conditional takes it 1, 2, 1 and only the
           block's own "#endif" brings 0. */
        int depth = 1;
        while (depth > 0 && pos < text.size()) {
            line = takeLine(text, pos);
            bool directive = false;
            depth += conditionalStep(line, directive);
            if (directive) {
                splitter.reset();
                continue;
            }
            splitter.addLine(line, [&](std::string_view statement) {
                Declaration declaration = readDeclaration(statement, *dialect, tokens, block.arena);
                if (declaration.kind == DeclarationKind::Prototype)
                    block.prototypes.push_back(std::move(declaration));
                else if (declaration.kind == DeclarationKind::Typedef)
                    block.typedefs.push_back(std::move(declaration));
            });
        }
        take(*dialect, static_cast<const RawBlock&>(block));
    }
}
