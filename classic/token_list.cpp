/*
 * Cuts text in one pass from left to right, without copying a byte.
 */
#include "token_list.h"

void tokenize(std::string_view text, TokenList& tokens)
{
    using namespace token_bytes;
    tokens.clear();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        unsigned char kind = classOf(text[i]);
        if (kind == kBlank) {
            ++i;
            continue;
        }
        // The first byte is taken whatever its class, so i always advances: "x1+=2" gives x1, +, =
        // and 2.
        std::size_t start = i++;
        if (kind == kIdentifier)
            while (i < n && classOf(text[i]) == kIdentifier)
                ++i;
        tokens.emplace_back(text.data() + start, i - start);
    }
}
