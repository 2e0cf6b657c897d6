#include "token_list.h"

bool isIdentifierByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isIdentifier(std::string_view token)
{
    return !token.empty() && isIdentifierByte(token[0]) && !(token[0] >= '0' && token[0] <= '9');
}

void tokenize(std::string_view text, TokenList& tokens)
{
    tokens.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlankByte(text[i])) {
            ++i;
            continue;
        }
        std::size_t start = i++;
        if (isIdentifierByte(text[start]))
            while (i < text.size() && isIdentifierByte(text[i]))
                ++i;
        tokens.push_back(text.substr(start, i - start));
    }
}
