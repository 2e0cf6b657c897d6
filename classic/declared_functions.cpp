/*
 * Collects function names by the shape of statements alone: lines are gathered into statements,
 * each is split into tokens, and a set keeps the names, so repeats collapse.
 */
#include "declared_functions.h"

#include "block_reader.h"
#include "code_lines.h"
#include "statement_splitter.h"
#include "token_list.h"

NameSet functionsDeclaredIn(std::string_view text)
{
    NameSet names;
    StatementSplitter splitter;
    TokenList tokens;
    CodeLines lines(text);
    std::string_view line, word, rest;
    while (lines.next(line)) {
        if (block_reading::readDirective(line, word, rest)) {
            splitter.reset();
            continue;
        }
        splitter.addLine(line, [&](std::string_view statement) {
            tokenize(statement, tokens);
            if (tokens.empty() || tokens[0] == "typedef")
                return;
            // Only the first "(" counts: "void glFoo(int (*f)(int))" gives glFoo, never f.
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                if (tokens[i] == "(") {
                    if (isIdentifier(tokens[i - 1]))
                        names.emplace(tokens[i - 1]);
                    return;
                }
            }
        });
    }
    return names;
}
