#include "argument_list.h"

#include <cstring>

bool isIdentifierChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The last maximal run of identifier characters; empty when there is none.
static std::string_view lastIdentifier(std::string_view segment)
{
    std::size_t end = segment.size();
    while (end > 0 && !isIdentifierChar(static_cast<unsigned char>(segment[end - 1])))
        --end;
    std::size_t begin = end;
    while (begin > 0 && isIdentifierChar(static_cast<unsigned char>(segment[begin - 1])))
        --begin;
    return segment.substr(begin, end - begin);
}

std::string argumentList(std::string_view parameterText)
{
    std::string result;
    appendArgumentList(result, parameterText);
    return result;
}

// Written through a pointer into room made once: the list is never longer
// than the parameter text and its two parentheses, since each name lies in
// its own segment and each ", " stands for a comma and the byte after it.
void appendArgumentList(std::string& out, std::string_view parameterText)
{
    const std::size_t start = out.size();
    out.resize(start + parameterText.size() + 2);
    char* to = out.data() + start;
    *to++ = '(';
    const char* const text = parameterText.data();
    const std::size_t size = parameterText.size();
    // Index 0 is the opening "(" of captured text and is never looked at.
    std::size_t position = 1;
    while (position < size) {
        const void* comma = std::memchr(text + position, ',', size - position);
        std::size_t end = comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - text) : size;
        std::string_view name = lastIdentifier(parameterText.substr(position, end - position));
        if (name != "void") {
            std::memcpy(to, name.data(), name.size());
            to += name.size();
        }
        if (end < size) {
            *to++ = ',';
            *to++ = ' ';
            position = end + 2;  // past the comma and the one character after it
        } else {
            position = end + 1;
        }
    }
    *to++ = ')';
    out.resize(static_cast<std::size_t>(to - out.data()));
}
