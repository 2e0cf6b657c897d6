// Each header users have today, and each classic one, through quorvi-classic
// and then its generator with every block wanted. The loader is read back and
// held against the original header by the tests' own reader: every stub has
// its typedef's parameters and return type, forwards them by name, returns a
// value exactly when the entry point does, and every entry point with a
// prototype and a typedef has one stub, but those quorvi-classic warned about.
// The GL ES headers go through quorvigen-es the same way, alone and as the
// pairs a user converts into one loader.
#include <gtest/gtest.h>

#include <iostream>

#include "converted_headers.h"
#include "es_profile.h"
#include "header_entry_points.h"
#include "loader_proof.h"
#include "loader_stubs.h"
#include "program_run.h"

namespace {

// An entry point that must have a stub in its block when the header that
// declares it is converted.
struct KnownEntryPoint {
    const char* name;
    const char* block;
    const char* declaredIn;  // a part of the path of the header that declares it
};

const std::vector<KnownEntryPoint> kKnownEsEntryPoints = {
    {"glDrawArrays", "GL_ES_VERSION_2_0", "/gl2.h"},
    {"glBufferData", "GL_ES_VERSION_2_0", "/gl2.h"},
    {"glGetString", "GL_ES_VERSION_2_0", "/gl2.h"},
    {"glDrawArrays", "GL_ES_VERSION_2_0", "/gl3"},
    {"glMapBufferRange", "GL_ES_VERSION_3_0", "/gl3"},
    {"glDispatchCompute", "GL_ES_VERSION_3_1", "/gl31.h"},
    {"glDispatchCompute", "GL_ES_VERSION_3_1", "/gl32.h"},
    {"glBlendBarrier", "GL_ES_VERSION_3_2", "/gl32.h"},
    {"glMapBufferOES", "GL_OES_mapbuffer", "/gl2ext.h"},
    {"glDebugMessageCallbackKHR", "GL_KHR_debug", "/gl2ext.h"},
};

void expectKnownStubs(const std::vector<std::string>& paths, const LoaderText& loader,
                      const std::vector<KnownEntryPoint>& known)
{
    for (const KnownEntryPoint& entryPoint : known) {
        bool declared = false;
        for (const std::string& path : paths)
            declared = declared || path.find(entryPoint.declaredIn) != std::string::npos;
        if (!declared)
            continue;
        std::string blocks;
        for (const Stub& stub : loader.stubs)
            if (stub.lookedUp == entryPoint.name)
                blocks += " " + stub.block;
        EXPECT_EQ(blocks, std::string(" ") + entryPoint.block) << entryPoint.name << "'s stubs";
    }
}

// The proof of one loader: classic is quorvi-classic's run on the original
// headers at paths; the generator reads its output with every block wanted.
void proveLoader(const std::vector<std::string>& paths, const std::string& original, const Conversion& classic,
                 const std::string& generator, const VariantProfile& profile,
                 const std::vector<KnownEntryPoint>& known)
{
    std::string what;
    for (const std::string& path : paths)
        what += (what.empty() ? "" : " + ") + path;
    ASSERT_EQ(classic.status, 0) << classic.warnings;
    const ProgramRun run = runProgram(generator, {classic.output, std::nullopt, ""}, profile);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");

    const HeaderEntryPoints entryPoints = readHeaderEntryPoints(original);
    const LoaderText loader = readLoader(declarationsOf(run, profile), definitionsOf(run, profile));
    const std::set<std::string> leftOut = entryPointsNamedIn(classic.warnings);
    const std::vector<std::string> differences = loaderDifferences(entryPoints, loader, leftOut);
    EXPECT_TRUE(differences.empty()) << what << ": " << firstDifferences(differences);
    EXPECT_FALSE(loader.stubs.empty());
    expectKnownStubs(paths, loader, known);

    // For the record: what was left out and why.
    std::cout << what << ": " << entryPoints.prototypes.size() << " prototypes, " << entryPoints.typedefs.size()
              << " typedefs, " << loader.stubs.size() << " stubs; quorvi-classic's warnings:\n"
              << (classic.warnings.empty() ? "(none)\n" : classic.warnings);
}

class RealHeaderProof : public ::testing::TestWithParam<ConvertedHeader> {};

TEST_P(RealHeaderProof, EveryEntryPointHasOneFaithfulStub)
{
    const ConvertedHeader& header = GetParam();
    const std::string missing = missingFor(header);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    proveLoader({header.path}, readFile(header.path), convert(header.path, ""), generatorOf(header),
                profileOf(header), {});
}

INSTANTIATE_TEST_SUITE_P(Headers, RealHeaderProof, ::testing::ValuesIn(convertedHeaders()),
                         [](const auto& info) { return std::string(info.param.name); });

// The GL ES headers, alone and in pairs, through quorvigen-es. Beside the
// proof, a few entry points of each version block and of an extension must
// be among the stubs, in their block: the core ones stand under
// "#if GL_GLES_PROTOTYPES", gl2ext.h's under "#ifdef GL_GLEXT_PROTOTYPES".
class EsHeaderProof : public ::testing::TestWithParam<EsHeaderSet> {};

TEST_P(EsHeaderProof, EveryEntryPointHasOneFaithfulStub)
{
    const EsHeaderSet& set = GetParam();
    const std::string missing = missingFor(set);
    if (!missing.empty())
        GTEST_SKIP() << missing;
    proveLoader(set.paths, concatenated(set), convert(set.paths, ""), QUORVIGEN_ES, esProfile, kKnownEsEntryPoints);
}

INSTANTIATE_TEST_SUITE_P(EsHeaders, EsHeaderProof, ::testing::ValuesIn(esHeaderSets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
