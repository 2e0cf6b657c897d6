// Each header of the loader proof through quorvi-classic, then through a
// generator and its probe generator with the same wanted list: every block,
// and a few blocks of the header. The companion is read back by the tests'
// own reader and held against the loader: the same blocks, each once, a
// missing stub of the loader stub's type for each entry point, lack
// functions, table rows and save and restore that cover them all. Both
// programs warn alike.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "converted_headers.h"
#include "gl_probe_profile.h"
#include "loader_proof.h"
#include "loader_stubs.h"
#include "probe_text.h"
#include "program_run.h"
#include "real_header_checks.h"
#include "wgl_probe_profile.h"

namespace {

const VariantProfile& probeProfileOf(const ConvertedHeader& header)
{
    return header.wgl ? wglProbeProfile : glProbeProfile;
}

const char* probeGeneratorOf(const ConvertedHeader& header)
{
    return header.wgl ? SALDRINGEN_PROBE : QUORVIGEN_PROBE;
}

ProbeNames probeNamesOf(const ConvertedHeader& header)
{
    return header.wgl ? ProbeNames{"saldrin_", "SALDRIN_"} : ProbeNames{"quorvi_", "QUORVI_"};
}

// The first, the middle and the last block of the header.
std::string smallListOf(const std::string& classicHeader, bool wgl)
{
    const std::vector<std::string> names = blockNames(classicHeader, wgl ? "WGL_" : "GL_");
    if (names.empty())
        return "";
    return names.front() + "\n" + names[names.size() / 2] + "\n" + names.back() + "\n";
}

void expectCompanionOfTheLoader(const ConvertedHeader& header, const std::string& classic,
                                const std::optional<std::string>& wantedList, const std::string& what)
{
    const ProgramInput input = {classic, wantedList, ""};
    const ProgramRun loaderRun = runProgram(generatorOf(header), input, profileOf(header));
    const ProgramRun probeRun = runProgram(probeGeneratorOf(header), input, probeProfileOf(header));
    ASSERT_EQ(loaderRun.status, 0) << what << ": " << loaderRun.errors;
    ASSERT_EQ(probeRun.status, 0) << what << ": " << probeRun.errors;
    EXPECT_EQ(probeRun.errors, loaderRun.errors) << what;

    const std::string loaderHeader = declarationsOf(loaderRun, profileOf(header));
    const LoaderText loader = readLoader(loaderHeader, definitionsOf(loaderRun, profileOf(header)));
    const ProbeText probe = readProbe(declarationsOf(probeRun, probeProfileOf(header)),
                                      definitionsOf(probeRun, probeProfileOf(header)), probeNamesOf(header));
    const std::vector<std::string> blocks = loaderBlocks(loaderHeader);
    const std::vector<std::string> differences = probeDifferences(blocks, loader, probe, probeNamesOf(header));
    EXPECT_TRUE(differences.empty()) << what << ": " << firstDifferences(differences);
    EXPECT_FALSE(blocks.empty()) << what;
    std::cout << what << ": " << blocks.size() << " blocks, " << loader.stubs.size() << " loader stubs, "
              << probe.stubs.size() << " missing stubs\n";
}

class RealHeaderProbeProof : public ::testing::TestWithParam<ConvertedHeader> {};

TEST_P(RealHeaderProbeProof, TheCompanionCoversExactlyTheLoadersBlocksAndEntryPoints)
{
    const ConvertedHeader& header = GetParam();
    const std::string missing = missingFor(header);
    if (!missing.empty())
        GTEST_SKIP() << missing;

    const Conversion classic = convert(header.path, "");
    ASSERT_EQ(classic.status, 0) << classic.warnings;
    expectCompanionOfTheLoader(header, classic.output, std::nullopt, header.path + ", every block");
    expectCompanionOfTheLoader(header, classic.output, smallListOf(classic.output, header.wgl),
                               header.path + ", a few blocks");
}

INSTANTIATE_TEST_SUITE_P(Headers, RealHeaderProbeProof, ::testing::ValuesIn(convertedHeaders()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
