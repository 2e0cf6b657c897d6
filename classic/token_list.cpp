#include "token_list.h"

namespace {

enum ByteClass : unsigned char { kOther, kIdentifier, kBlank };

struct ByteClasses {
    unsigned char of[256];
    ByteClasses() : of{}
    {
        for (int c = 0; c < 256; ++c) {
            bool identifier = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
            of[c] = identifier ? kIdentifier : blank ? kBlank : kOther;
        }
    }
};

const ByteClasses kClasses;

inline unsigned char classOf(char c)
{
    return kClasses.of[static_cast<unsigned char>(c)];
}

}  // namespace

bool isIdentifierByte(char c)
{
    return classOf(c) == kIdentifier;
}

bool isBlankByte(char c)
{
    return classOf(c) == kBlank;
}

bool isIdentifier(std::string_view token)
{
    return !token.empty() && isIdentifierByte(token[0]) && !(token[0] >= '0' && token[0] <= '9');
}

void tokenize(std::string_view text, TokenList& tokens)
{
    tokens.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        unsigned char kind = classOf(text[i]);
        if (kind == kBlank) {
            ++i;
            continue;
        }
        std::size_t start = i++;
        if (kind == kIdentifier)
            while (i < n && classOf(text[i]) == kIdentifier)
                ++i;
        tokens.emplace_back(text.data() + start, i - start);
    }
}
