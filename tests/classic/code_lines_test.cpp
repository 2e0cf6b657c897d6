// Reading text in lines as a compiler's preprocessor does.
#include <gtest/gtest.h>

#include "code_lines.h"

namespace {

// The unclosed comment's line is asked for only after the last line was read, since a comment can
// turn out to be unclosed only at the end of the text.
std::vector<std::string> linesOf(const std::string& text, std::size_t* unclosed = nullptr)
{
    CodeLines lines(text);
    std::vector<std::string> out;
    std::string_view line;
    while (lines.next(line))
        out.emplace_back(line);
    if (unclosed != nullptr)
        *unclosed = lines.unclosedCommentLine();
    return out;
}

using Lines = std::vector<std::string>;

TEST(CodeLines, CommentsAreBlanksAndBackslashesJoinLines)
{
    const std::pair<const char*, Lines> cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a /* x */ b // y\n", {"a   b  "}},
        {"a /* x\n#ifdef X\n*/ b\nc\n", {"a   b", "c"}},
        {"a \\\nb\\\n\nc", {"a b", "c"}},
        {"// x \\\ny\nz\n", {" ", "z"}},
        {"/\\\n* x */a\n", {" a"}},
        {"s = \"/* x */\"; c = '\\'' /* y */;\n", {"s = \"/* x */\"; c = '\\''  ;"}},
        {"s = \"a\\\"//\" // z\n", {"s = \"a\\\"//\"  "}},
        {"don't /* x */\nb\n", {"don't /* x */", "b"}},  // the literal ends with its line
        {"a / b\n", {"a / b"}},
        {"a\\", {"a\\"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(linesOf(text), expected) << text;
}

TEST(CodeLines, AnUnclosedCommentTellsTheLineWhereItOpened)
{
    std::size_t line = 0;
    // The comment opens on the third joined line but the fourth line of the text, and 4 is
    // expected. 0 stands for no unclosed comment.
    EXPECT_EQ(linesOf("a\nb \\\nc\nd /* x\ny\n", &line), (Lines{"a", "b c", "d  "}));
    EXPECT_EQ(line, 4u);
    linesOf("a /* x */\n", &line);
    EXPECT_EQ(line, 0u);
}

}  // namespace
