// Reading a whole input: through a pipe, whose size is not known, the
// buffer grows and the text-mode translation holds across its reads.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "whole_text.h"

namespace {

TEST(WholeText, APipeOfUnknownSizeIsReadWholeInTextMode)
{
    // 300 000 lines "ab\r\n" with a lone CR in every thousandth, then a Ctrl-Z and more.
    std::FILE* pipe = popen("awk 'BEGIN { for (i = 0; i < 300000; i++) printf(\"ab%s\\r\\n\", i % 1000 ? \"\" : \"\\r-\");"
                            " printf(\"\\032after\") }'",
                            "r");
    ASSERT_NE(pipe, nullptr);
    WholeText text;
    ASSERT_TRUE(readWholeText(pipe, text));
    pclose(pipe);
    std::string expected;
    for (int i = 0; i < 300000; ++i)
        expected += i % 1000 ? "ab\n" : "ab\r-\n";
    ASSERT_EQ(text.size, expected.size());
    EXPECT_TRUE(text.view() == expected);
}

TEST(WholeText, AReadErrorIsReported)
{
    std::FILE* folder = std::fopen(".", "r");
    ASSERT_NE(folder, nullptr);
    WholeText text;
    EXPECT_FALSE(readWholeText(folder, text));
    EXPECT_EQ(errno, EISDIR);
    std::fclose(folder);
}

}  // namespace
