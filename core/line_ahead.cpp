#include "line_ahead.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr std::uintmax_t kTypedefWord = 8;  // "typedef "

// Where the last "first second" pair of text[0, length) begins, or kNowhere.
std::uintmax_t lastPair(const char* text, std::size_t length, char first, char second)
{
    for (std::size_t at = length; at >= 2; --at) {
        if (text[at - 1] == second && text[at - 2] == first)
            return at - 2;
    }
    return kNowhere;
}

// Where the first "first second" pair of text[0, length) begins, or kNowhere.
std::uintmax_t firstPair(const char* text, std::size_t length, char first, char second)
{
    std::size_t from = 1;
    while (from < length) {
        const void* found = std::memchr(text + from, second, length - from);
        if (!found)
            break;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(found) - text);
        if (text[at - 1] == first)
            return at - 1;
        from = at + 1;
    }
    return kNowhere;
}

}  // namespace

LineAhead lineFrom(std::uintmax_t start, const char* text, std::uintmax_t end, bool endsInput)
{
    LineAhead line;
    line.start = start;
    line.end = end;
    line.endsInput = endsInput;
    const std::uintmax_t close = lastPair(text, static_cast<std::size_t>(end - start), ')', ' ');
    line.lastClose = close == kNowhere ? kNowhere : start + close;
    return line;
}

bool lineHolds(const LineAhead& line, std::uintmax_t offset)
{
    return line.start <= offset && offset < line.end;
}

std::uintmax_t typedefMatchEnd(LineAhead& line, std::uintmax_t candidate, const char* text)
{
    // "typedef " X " (" Y ") " with X and Y any bytes but a line feed: the
    // longest match ends with the line's last ") ", provided a " (" begins
    // after the word and ends before that ") ".
    const std::uintmax_t from = candidate + kTypedefWord;
    if (line.lastClose == kNowhere || line.lastClose < from + 2)
        return candidate;
    const bool known = line.openFrom != kNowhere && line.openFrom <= from && (line.open == kNowhere || line.open >= from);
    if (!known) {
        const std::uintmax_t open = firstPair(text + kTypedefWord, static_cast<std::size_t>(line.lastClose - from), ' ', '(');
        line.openFrom = from;
        line.open = open == kNowhere ? kNowhere : from + open;
    }
    return line.open == kNowhere ? candidate : line.lastClose + 2;
}
