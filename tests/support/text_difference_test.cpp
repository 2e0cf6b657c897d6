// The short difference report that big-input comparisons rely on: it must
// point at the first differing line and stay a few lines long.
#include "text_difference.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each line holds its own 1-based number, so a line number in a report can be checked against the
// text it quotes.
std::string numberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

TEST(TextDifference, ReportsSizesAndTheFirstDifferingLineWithItsNeighbours)
{
    const std::string expected = numberedLines(100'000);
    std::string actual = expected;
    // The 10 characters replaced leave the line feed in place, so actual grows by one byte and
    // later lines keep their numbers. The x then meets expected's line feed at column 11.
    actual.replace(actual.find("line 54321\n"), 10, "line 54321x");

    const ::testing::AssertionResult result = sameText(actual, expected);
    ASSERT_FALSE(result);
    const std::string message = result.message();
    EXPECT_LT(message.size(), 1000u) << message;
    EXPECT_NE(message.find("actual " + std::to_string(actual.size()) + " bytes, expected " +
                           std::to_string(expected.size()) + " bytes"), std::string::npos) << message;
    EXPECT_NE(message.find("line 54321, column 11"), std::string::npos) << message;
    // This is actual's excerpt with both neighbours; the check after it finds the same line in
    // expected's excerpt.
    EXPECT_NE(message.find("54320 | line 54320\n  > 54321 | line 54321x\n    54322 | line 54322\n"), std::string::npos)
        << message;
    EXPECT_NE(message.find("  > 54321 | line 54321\n"), std::string::npos) << message;
}

TEST(TextDifference, CutsLongLinesAndShowsWhereOneTextEnds)
{
    struct Case {
        const char* what;
        std::string actual;
        std::string expected;
        std::string inMessage;
    };
    const std::string longLine(1'000'000, 'x');
    // The long lines differ after 1,000,000 characters, so the window opens 30 before that and the
    // length is 2 * 1,000,000 + 1. In the short line cases the difference is at offset 40 and the
    // window would open at 10, past the end of "ab", so that line must be shown from its start.
    // The unprintable byte needs the explicit length 3, or the string would end at the zero.
    const Case cases[] = {
        {"a long line", longLine + "y" + longLine, longLine + "z" + longLine, "..." + std::string(30, 'x') + "y"},
        {"a long line's length", longLine + "y" + longLine, longLine + "z" + longLine, "(2000001 characters)"},
        {"a shorter text", "a\nb\n", "a\nb\nc\n", "  > 3 | <end of text>"},
        {"an unprintable byte", std::string("a\0b", 3), "a b", "  > 1 | a\\x00b"},
        {"a difference in the first byte", "x", "y", "line 1, column 1 (byte 0)"},
        {"a short line before the difference", "ab\n" + std::string(40, 'x') + "y\n", "ab\n" + std::string(40, 'x') + "z\n",
         "    1 | ab\n"},
        {"a short line after the difference", std::string(40, 'x') + "y\nab\n", std::string(40, 'x') + "z\nab\n",
         "    2 | ab\n"},
    };
    for (const Case& c : cases) {
        const ::testing::AssertionResult result = sameText(c.actual, c.expected);
        ASSERT_FALSE(result) << c.what;
        const std::string message = result.message();
        // The bound holds for the million-character lines too, which shows that the cut works on
        // both sides of the difference.
        EXPECT_LT(message.size(), 1000u) << c.what;
        EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.what << "\n" << message;
    }
    // Equal texts and two missing files must pass, while one missing file must fail.
    EXPECT_TRUE(sameText(longLine, longLine));
    EXPECT_TRUE(sameFile(std::nullopt, std::nullopt));
    EXPECT_FALSE(sameFile(std::string("a"), std::nullopt));
}

}  // namespace
