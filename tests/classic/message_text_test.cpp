/*
 * Checks that printable escapes control and high bytes as upper-case hex.
 */
#include <gtest/gtest.h>

#include "message_text.h"

namespace {

TEST(MessageText, BytesOutsidePrintableAsciiAreEscaped)
{
    // The explicit length 11 keeps the trailing NUL in the input.
    EXPECT_EQ(printable(std::string("a \x01\t\n\x7f\x80\xff~z\0", 11)), "a \\x01\\x09\\x0A\\x7F\\x80\\xFF~z\\x00");
}

}  // namespace
