// The decisions of the scanner's whole-line rules, from what it keeps of the
// line: the match the typedef rule "typedef " .* " (" .* ") " would make,
// and the same answers when every candidate of a line asks in turn.
#include "line_ahead.h"

#include <gtest/gtest.h>

#include <regex>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The length of the longest match of the typedef rule at the start of line
// (which holds no line feed), as a POSIX regular expression finds it; 0 for none.
std::size_t longestMatchByRegex(const std::string& line)
{
    static const std::regex rule("typedef .* \\(.*\\) ", std::regex::extended);
    for (std::size_t length = line.size(); length > 0; --length) {
        if (std::regex_match(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(length), rule))
            return length;
    }
    return 0;
}

// What typedefMatchEnd gives for each place of line where "typedef " stands,
// asked in order on one LineAhead as the scanner asks.
std::vector<std::size_t> matchesAtEachCandidate(const std::string& line)
{
    LineAhead ahead = lineFrom(100, line.data(), 100 + line.size(), true);
    std::vector<std::size_t> lengths;
    for (std::size_t at = line.find("typedef "); at != std::string::npos; at = line.find("typedef ", at + 1))
        lengths.push_back(static_cast<std::size_t>(typedefMatchEnd(ahead, 100 + at, line.data() + at) - (100 + at)));
    return lengths;
}

std::vector<std::size_t> matchesByRegex(const std::string& line)
{
    std::vector<std::size_t> lengths;
    for (std::size_t at = line.find("typedef "); at != std::string::npos; at = line.find("typedef ", at + 1))
        lengths.push_back(longestMatchByRegex(line.substr(at)));
    return lengths;
}

TEST(LineAhead, TypedefMatchesAsTheRuleDoes)
{
    const struct {
        std::string line;
        std::vector<std::size_t> lengths;  // at each "typedef ", 0 where the rule cannot match
    } cases[] = {
        {"typedef void (APIENTRYP PFNGLXPROC) (int a);", {36}},
        {"typedef  () ;", {12}},                    // the shortest match: nothing around " ("
        {"typedef () x", {0}},                      // " (" may not share the word's blank
        {"typedef x (a) (b) ) z", {20}},            // the line's last ") "
        {"typedef x) (a", {0}},                     // ") " only before " ("
        {"typedef typedef typedef ", {0, 0, 0}},
        {"typedef typedef  (typedef  (a) ", {31, 23, 13}},
        {"typedef  () typedef ) ", {22, 0}},           // a " (" left behind
        {std::string("typedef \0 (\0) \0", 15), {14}},  // NUL bytes are bytes like any other
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matchesAtEachCandidate(c.line), c.lengths) << c.line;
        // libstdc++'s POSIX "." takes no NUL: flex's does.
        if (c.line.find('\0') == std::string::npos) {
            EXPECT_EQ(matchesByRegex(c.line), c.lengths) << c.line;
        }
    }
}

// Every line of up to six pieces from an alphabet of the rule's words: the
// answers on one LineAhead, candidate after candidate, are the regular
// expression's.
TEST(LineAhead, EveryCandidateOfShortLinesAgreesWithTheRegularExpression)
{
    const std::string pieces[] = {"typedef ", " (", ") ", "x", " ", "(", ")"};
    const std::size_t count = std::size(pieces);
    std::size_t lines = 0;
    for (std::size_t length = 1; length <= 6; ++length) {
        std::size_t total = 1;
        for (std::size_t i = 0; i < length; ++i)
            total *= count;
        for (std::size_t code = 0; code < total; ++code) {
            std::string line;
            for (std::size_t i = 0, rest = code; i < length; ++i, rest /= count)
                line += pieces[rest % count];
            if (line.find("typedef ") == std::string::npos)
                continue;
            ++lines;
            ASSERT_EQ(matchesAtEachCandidate(line), matchesByRegex(line)) << "'" << line << "'";
        }
    }
    EXPECT_GT(lines, 10000u);
}

TEST(LineAhead, HoldsTheBytesOfItsLineUpToItsEnd)
{
    const std::string text = "#endif x";
    const LineAhead line = lineFrom(40, text.data(), 48, false);
    EXPECT_FALSE(lineHolds(line, 39));
    EXPECT_TRUE(lineHolds(line, 40));
    EXPECT_TRUE(lineHolds(line, 47));
    EXPECT_FALSE(lineHolds(line, 48)) << "the line feed begins the next look";
}

}  // namespace
