#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

// Compares two texts that may be megabytes long. On a difference the message
// stays short whatever their size: both sizes, where the first difference is
// (line, column, byte), and that line with one neighbour on each side from
// each text, long lines cut to a window around the difference. Neither text
// is copied. Use as EXPECT_TRUE(sameText(actual, expected)) << what.
::testing::AssertionResult sameText(std::string_view actual, std::string_view expected);

// The same for files that may be missing; two missing files are the same.
::testing::AssertionResult sameFile(const std::optional<std::string>& actual,
                                    const std::optional<std::string>& expected);
