/*
 * Escapes text byte by byte into a new string.
 */
#include "message_text.h"

std::string printable(std::string_view text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            // High half first: byte 0x0A gives digits[0] and digits[10], so it is written as \x0A.
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
    }
    return out;
}
