// Each header of the loader proof, and the GL ES header sets, through
// quorvi-classic, then through a generator and its probe generator with the
// same wanted list: every block, and a few blocks of the header. The
// companion is read back by the tests' own reader and held against the
// loader: the same blocks, each once, a missing stub of the loader stub's
// type for each entry point, lack functions, table rows and save and restore
// that cover them all. Both programs warn alike.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "converted_headers.h"
#include "es_probe_profile.h"
#include "es_profile.h"
#include "gl_probe_profile.h"
#include "gl_profile.h"
#include "loader_proof.h"
#include "loader_stubs.h"
#include "probe_text.h"
#include "program_run.h"
#include "real_header_checks.h"
#include "wgl_probe_profile.h"
#include "wgl_profile.h"

namespace {

// A generator and its probe generator, and the companion's names.
struct ProbePrograms {
    const char* generator;
    const VariantProfile& profile;
    const char* probeGenerator;
    const VariantProfile& probeProfile;
    ProbeNames names;
};

ProbePrograms programsOf(const ConvertedHeader& header)
{
    if (header.wgl)
        return {SALDRINGEN, wglProfile, SALDRINGEN_PROBE, wglProbeProfile, {"saldrin_", "SALDRIN_"}};
    return {QUORVIGEN, glProfile, QUORVIGEN_PROBE, glProbeProfile, {"quorvi_", "QUORVI_"}};
}

const ProbePrograms kEsPrograms = {QUORVIGEN_ES, esProfile, QUORVIGEN_ES_PROBE, esProbeProfile,
                                   {"quorvi_es_", "QUORVI_ES_"}};

// The first, the middle and the last block of the header.
std::string smallListOf(const std::string& classicHeader, const VariantProfile& profile)
{
    const std::vector<std::string> names = blockNames(classicHeader, std::string(profile.blockNamePrefix));
    if (names.empty())
        return "";
    return names.front() + "\n" + names[names.size() / 2] + "\n" + names.back() + "\n";
}

void expectCompanionOfTheLoader(const ProbePrograms& programs, const std::string& classic,
                                const std::optional<std::string>& wantedList, const std::string& what)
{
    const ProgramInput input = {classic, wantedList, ""};
    const ProgramRun loaderRun = runProgram(programs.generator, input, programs.profile);
    const ProgramRun probeRun = runProgram(programs.probeGenerator, input, programs.probeProfile);
    ASSERT_EQ(loaderRun.status, 0) << what << ": " << loaderRun.errors;
    ASSERT_EQ(probeRun.status, 0) << what << ": " << probeRun.errors;
    EXPECT_EQ(probeRun.errors, loaderRun.errors) << what;

    const std::string loaderHeader = declarationsOf(loaderRun, programs.profile);
    const LoaderText loader = readLoader(loaderHeader, definitionsOf(loaderRun, programs.profile));
    const ProbeText probe = readProbe(declarationsOf(probeRun, programs.probeProfile),
                                      definitionsOf(probeRun, programs.probeProfile), programs.names);
    const std::vector<std::string> blocks = loaderBlocks(loaderHeader);
    const std::vector<std::string> differences = probeDifferences(blocks, loader, probe, programs.names);
    EXPECT_TRUE(differences.empty()) << what << ": " << firstDifferences(differences);
    EXPECT_FALSE(blocks.empty()) << what;
    std::cout << what << ": " << blocks.size() << " blocks, " << loader.stubs.size() << " loader stubs, "
              << probe.stubs.size() << " missing stubs\n";
}

// Every block, and a few blocks of the header.
void expectCompanionsOfTheLoaders(const ProbePrograms& programs, const std::string& classic, const std::string& what)
{
    expectCompanionOfTheLoader(programs, classic, std::nullopt, what + ", every block");
    expectCompanionOfTheLoader(programs, classic, smallListOf(classic, programs.profile), what + ", a few blocks");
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
    expectCompanionsOfTheLoaders(programsOf(header), classic.output, header.path);
}

INSTANTIATE_TEST_SUITE_P(Headers, RealHeaderProbeProof, ::testing::ValuesIn(convertedHeaders()),
                         [](const auto& info) { return std::string(info.param.name); });

// The GL ES headers, alone and in pairs, through quorvigen-es and
// quorvigen-es-probe.
class EsHeaderProbeProof : public ::testing::TestWithParam<EsHeaderSet> {};

TEST_P(EsHeaderProbeProof, TheCompanionCoversExactlyTheLoadersBlocksAndEntryPoints)
{
    const EsHeaderSet& set = GetParam();
    const std::string missing = missingFor(set);
    if (!missing.empty())
        GTEST_SKIP() << missing;

    const Conversion classic = convert(set.paths, "");
    ASSERT_EQ(classic.status, 0) << classic.warnings;
    expectCompanionsOfTheLoaders(kEsPrograms, classic.output, set.name);
}

INSTANTIATE_TEST_SUITE_P(EsHeaders, EsHeaderProbeProof, ::testing::ValuesIn(esHeaderSets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
