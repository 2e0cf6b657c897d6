#pragma once

#include <array>
#include <string_view>
#include <vector>

// C text cut into tokens: a run of identifier characters [A-Za-z0-9_] is one
// token, every other byte but white space is a token of its own. The tokens
// point into the text.
using TokenList = std::vector<std::string_view>;

namespace token_bytes {

enum Class : unsigned char { kOther, kIdentifier, kBlank };

constexpr std::array<unsigned char, 256> classes()
{
    std::array<unsigned char, 256> of{};
    for (int c = 0; c < 256; ++c) {
        bool identifier = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        of[static_cast<std::size_t>(c)] = identifier ? kIdentifier : blank ? kBlank : kOther;
    }
    return of;
}

inline constexpr std::array<unsigned char, 256> kClasses = classes();

inline unsigned char classOf(char c)
{
    return kClasses[static_cast<unsigned char>(c)];
}

}  // namespace token_bytes

inline bool isIdentifierByte(char c)
{
    return token_bytes::classOf(c) == token_bytes::kIdentifier;
}

// blank, tab, line feed, CR, form feed, vertical tab
inline bool isBlankByte(char c)
{
    return token_bytes::classOf(c) == token_bytes::kBlank;
}

// An identifier token that does not start with a digit.
inline bool isIdentifier(std::string_view token)
{
    return !token.empty() && isIdentifierByte(token[0]) && !(token[0] >= '0' && token[0] <= '9');
}

// Replaces tokens by the tokens of text (the vector's storage is reused).
void tokenize(std::string_view text, TokenList& tokens);
