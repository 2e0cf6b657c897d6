#include "warning_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

std::string firstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return "";
    const std::size_t at = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
    const std::size_t lineStart = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t begin = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
    const auto lineOf = [begin](const std::string& text) {
        return text.substr(begin, text.find('\n', begin) - begin);
    };
    const long number = std::count(a.begin(), a.begin() + static_cast<long>(begin), '\n') + 1;
    return std::to_string(a.size()) + " bytes against " + std::to_string(b.size()) + "; line " +
           std::to_string(number) + " is\n  " + lineOf(a) + "\nagainst\n  " + lineOf(b);
}

void expectWarningAlone(const std::string& program, const VariantProfile& profile, const WarningCase& c)
{
    const ProgramRun warned = runProgram(program, c.warned, profile);
    const ProgramRun quiet = runProgram(program, c.quiet, profile);
    EXPECT_EQ(warned.status, 0) << c.what;
    EXPECT_EQ(warned.errors, c.warning) << c.what;
    EXPECT_EQ(quiet.status, 0) << c.what;
    EXPECT_EQ(quiet.errors, "") << c.what << ": the run without the cause";
    ASSERT_TRUE(warned.header && warned.source && quiet.header && quiet.source) << c.what << ": a file is missing";
    const std::string header = firstDifference(*warned.header, *quiet.header);
    EXPECT_TRUE(header.empty()) << c.what << ": " << profile.headerFileName << " differs, " << header;
    const std::string source = firstDifference(*warned.source, *quiet.source);
    EXPECT_TRUE(source.empty()) << c.what << ": " << profile.sourceFileName << " differs, " << source;
}
