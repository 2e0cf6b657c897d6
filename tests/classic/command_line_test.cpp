// The command line: what each accepted form means and what is refused.
#include <gtest/gtest.h>

#include "command_line.h"

namespace {

// Lets the tests pass braced lists of words. The words hold no program name, so the first one is
// already an argument.
std::optional<Options> parse(const std::vector<std::string>& arguments, std::string& problem)
{
    return parseCommandLine(arguments, problem);
}

TEST(CommandLine, AcceptedForms)
{
    std::string problem;
    // Both spellings of --skip-declared-in add to one list, in the order given.
    auto all = parse({"-o", "out.h", "--skip-declared-in", "gl.h", "--skip-declared-in=more.h", "--list", "in.h"},
                     problem);
    ASSERT_TRUE(all) << problem;
    EXPECT_EQ(all->output, "out.h");
    EXPECT_EQ(all->skipFiles, (std::vector<std::string>{"gl.h", "more.h"}));
    EXPECT_TRUE(all->list);
    EXPECT_EQ(all->inputs, (std::vector<std::string>{"in.h"}));

    auto none = parse({}, problem);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->inputs.empty());
    EXPECT_FALSE(none->output);
    // After "--" a word that looks like an option is an input, and a lone "-" is an input that
    // keeps its place among the others.
    EXPECT_EQ(parse({"--", "--list"}, problem)->inputs, (std::vector<std::string>{"--list"}));
    EXPECT_EQ(parse({"a.h", "--list", "-", "b.h"}, problem)->inputs, (std::vector<std::string>{"a.h", "-", "b.h"}));
}

TEST(CommandLine, UsageErrors)
{
    // Covers unknown options, options without a value, "-" given twice, a repeated -o, an empty
    // output name and a value glued to -o.
    const std::vector<std::vector<std::string>> refused = {
        {"--frobnicate"}, {"-x"}, {"-o"}, {"--skip-declared-in"}, {"-", "a.h", "-"}, {"-o", "a", "-o", "b"}, {"-o", ""}, {"-oout.h"},
    };
    for (const auto& arguments : refused) {
        // A new string for each case, so a message left by an earlier one can't satisfy the check
        // below.
        std::string problem;
        EXPECT_FALSE(parse(arguments, problem)) << arguments[0];
        EXPECT_NE(problem, "") << arguments[0];
    }
}

}  // namespace
