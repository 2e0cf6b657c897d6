#pragma once

#include <cstdint>

// What the scanner has learned of the line it is in. Two rules match up to
// the end of a line: an "#endif" line in the prototype section, and a typedef
// line, "typedef " .* " (" .* ") ". Where they fail, the scanner goes on one
// byte further and may meet the next place where they could begin on the same
// line; looking ahead to the line's end from each of those places took time
// growing as the square of the line. The line is looked at once instead, and
// what each place needs is kept here. Offsets count the bytes of the input
// read since the scan began.
constexpr std::uintmax_t kNowhere = UINTMAX_MAX;

struct LineAhead {
    std::uintmax_t start = 0;  // the first byte looked at
    std::uintmax_t end = 0;    // the line feed that ends the line, or the end of the input
    bool endsInput = false;    // no line feed follows: the line runs to the end of the input
    std::uintmax_t lastClose = kNowhere;  // where the line's last ") " begins, at or after start
    // " (" was looked for from openFrom up to lastClose, and first found at
    // open (kNowhere: not there). openFrom is kNowhere until the first look.
    std::uintmax_t openFrom = kNowhere;
    std::uintmax_t open = kNowhere;
};

// The line from start to end; text points at the byte at start and holds the
// bytes up to end, none of them a line feed.
LineAhead lineFrom(std::uintmax_t start, const char* text, std::uintmax_t end, bool endsInput);

// Whether the byte at offset lies on the line, before its end.
bool lineHolds(const LineAhead& line, std::uintmax_t offset);

// Where the longest match of the typedef rule ends when it begins at
// candidate, a byte of the line where "typedef " stands; candidate itself
// when the rule cannot match there. text points at candidate's byte and holds
// the bytes up to the line's end. Candidates on one line must come in
// increasing order: the search for " (" goes on from where the last one
// stopped, so that all of a line's candidates together cost time linear in
// its length.
std::uintmax_t typedefMatchEnd(LineAhead& line, std::uintmax_t candidate, const char* text);
