#include "declared_functions.h"

#include "block_reader.h"
#include "statement_splitter.h"
#include "token_list.h"

NameSet functionsDeclaredIn(std::string_view text)
{
    NameSet names;
    StatementSplitter splitter;
    TokenList tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string_view line = block_reading::takeLine(text, pos);
        bool directive = false;
        block_reading::conditionalStep(line, directive);
        if (directive) {
            splitter.reset();
            continue;
        }
        splitter.addLine(line, [&](std::string_view statement) {
            tokenize(statement, tokens);
            if (tokens.empty() || tokens[0] == "typedef")
                return;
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
