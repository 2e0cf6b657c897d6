#pragma once

#include <string_view>
#include <vector>

// C text cut into tokens: a run of identifier characters [A-Za-z0-9_] is one
// token, every other byte but white space is a token of its own. The tokens
// point into the text.
using TokenList = std::vector<std::string_view>;

bool isIdentifierByte(char c);
bool isBlankByte(char c);  // blank, tab, line feed, CR, form feed, vertical tab
bool isIdentifier(std::string_view token);  // an identifier token that does not start with a digit

// Replaces tokens by the tokens of text (the vector's storage is reused).
void tokenize(std::string_view text, TokenList& tokens);
