// A copy of a good generated file with one fault put in: a part of it
// dropped or written twice. The part must be in the text; a test failure
// says so when it is not.
#pragma once

#include <gtest/gtest.h>

#include <string>

// text without the first occurrence of part.
inline std::string without(std::string text, const std::string& part)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.erase(at, part.size());
}

// text with the first occurrence of part doubled.
inline std::string twice(std::string text, const std::string& part)
{
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return at == std::string::npos ? text : text.insert(at, part);
}
