// Each header users have today, and each classic one, through quorvi-classic
// and then its generator with every block wanted. The loader is read back and
// held against the original header by the tests' own reader: every stub has
// its typedef's parameters and return type, forwards them by name, returns a
// value exactly when the entry point does, and every entry point with a
// prototype and a typedef has one stub, but those quorvi-classic warned about.
#include <gtest/gtest.h>

#include <iostream>

#include "converted_headers.h"
#include "header_entry_points.h"
#include "loader_proof.h"
#include "loader_stubs.h"
#include "program_run.h"

namespace {

class RealHeaderProof : public ::testing::TestWithParam<ConvertedHeader> {};

TEST_P(RealHeaderProof, EveryEntryPointHasOneFaithfulStub)
{
    const ConvertedHeader& header = GetParam();
    const std::string missing = missingFor(header);
    if (!missing.empty())
        GTEST_SKIP() << missing;

    const Conversion classic = convert(header.path, "");
    ASSERT_EQ(classic.status, 0) << classic.warnings;
    const ProgramRun run = runProgram(generatorOf(header), {classic.output, std::nullopt, ""}, profileOf(header));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");

    const HeaderEntryPoints original = readHeaderEntryPoints(readFile(header.path));
    const LoaderText loader = readLoader(declarationsOf(run, profileOf(header)), definitionsOf(run, profileOf(header)));
    const std::set<std::string> leftOut = entryPointsNamedIn(classic.warnings);
    const std::vector<std::string> differences = loaderDifferences(original, loader, leftOut);
    EXPECT_TRUE(differences.empty()) << header.path << ": " << firstDifferences(differences);
    EXPECT_FALSE(loader.stubs.empty());

    // For the record: what was left out and why.
    std::cout << header.path << ": " << original.prototypes.size() << " prototypes, " << original.typedefs.size()
              << " typedefs, " << loader.stubs.size() << " stubs; quorvi-classic's warnings:\n"
              << (classic.warnings.empty() ? "(none)\n" : classic.warnings);
}

INSTANTIATE_TEST_SUITE_P(Headers, RealHeaderProof, ::testing::ValuesIn(convertedHeaders()),
                         [](const auto& info) { return std::string(info.param.name); });


}  // namespace
