/*
 * Runs a generator on two inputs, with and without the cause of a warning, and requires that
 * standard error alone tells the runs apart. The written files are compared through
 * firstDifference, whose empty result means equal.
 */
#include "warning_cases.h"

#include <gtest/gtest.h>

std::string firstDifference(const std::string& a, const std::string& b)
{
    if (a == b)
        return "";
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    // For "ab\ncd" and "ab\ncx", at is 4, begin is 3 and the line number 2. At 0 the search is
    // skipped, since at - 1 would wrap around.
    const std::size_t begin = at == 0 ? 0 : a.rfind('\n', at - 1) + 1;  // npos + 1 is 0
    // begin lies in the common part, so it is valid in both texts; a line without a line feed runs
    // to the end.
    const auto lineOf = [begin](const std::string& text) { return text.substr(begin, text.find('\n', begin) - begin); };
    std::size_t number = 1;
    for (std::size_t i = 0; i < begin; ++i)
        number += a[i] == '\n' ? 1 : 0;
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
    // This must stop the function, as the comparisons below dereference all four optionals.
    ASSERT_TRUE(warned.header && warned.source && quiet.header && quiet.source) << c.what << ": a file is missing";
    const std::string header = firstDifference(*warned.header, *quiet.header);
    EXPECT_TRUE(header.empty()) << c.what << ": " << profile.headerFileName << " differs, " << header;
    const std::string source = firstDifference(*warned.source, *quiet.source);
    EXPECT_TRUE(source.empty()) << c.what << ": " << profile.sourceFileName << " differs, " << source;
}
