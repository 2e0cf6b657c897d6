// The checks that read generated files back (tests/support), on quorvigen-es's
// header, whose opening the emitter chooses after the scan: each of its
// openings is a frame, and nothing else is.
#include <gtest/gtest.h>

#include <string>

#include "es_header_frame.h"
#include "es_profile.h"
#include "generated_file_checks.h"
#include "generated_texts.h"
#include "program_run.h"

namespace {

// Banner, separator and notice come before the frame's opening and are joined here in that order,
// so that a header built by hand differs from an emitted one in its opening alone.
std::string leadingTexts(const VariantProfile& p)
{
    return std::string(p.bannerText) + std::string(p.separatorText) + std::string(p.noticeText);
}

// One declaration between opening and closing is enough: it is the body that headerBody must hand
// back unchanged.
std::string headerWithOpening(std::string_view opening)
{
    return leadingTexts(esProfile) + std::string(opening) + "extern PFNGLFOOPROC glFoo;\n" +
           std::string(esProfile.headerFrameClose);
}

TEST(EsFrameChecks, EachOpeningTheEmitterCanWriteAndNoOther)
{
    // One golden source serves each pair, so a changed verdict can come from the header's opening
    // only.
    const std::string source = readFile(GOLDEN_DIR "/version_3_0/quorvi_es.c");
    for (std::string_view opening : esHeaderFrameOpens) {
        const std::string header = headerWithOpening(opening);
        EXPECT_TRUE(framesAreIntact(header, source, esProfile)) << opening;
        EXPECT_EQ(headerBody(header, esProfile), "extern PFNGLFOOPROC glFoo;\n") << opening;
    }
    // The near miss changes one digit of the core include. The 11 is the length of "GLES3/gl3.h";
    // entry 1 must hold that text, or replace throws on npos.
    std::string otherCore(esHeaderFrameOpens[1]);
    otherCore.replace(otherCore.find("GLES3/gl3.h"), 11, "GLES3/gl4.h");
    // Wrong in turn: no opening, the extension header in the core's place, an unknown core, a lost
    // first character.
    const std::string notOpenings[] = {"", QUORVI_HEADER_FRAME_OPEN("_QUORVI_ES_H_", "GLES2/gl2ext.h"), otherCore,
                                       std::string(esHeaderFrameOpens[3].substr(1))};
    for (const std::string& opening : notOpenings) {
        EXPECT_FALSE(framesAreIntact(headerWithOpening(opening), source, esProfile)) << opening;
        EXPECT_FALSE(headerBody(headerWithOpening(opening), esProfile)) << opening;
    }
}

TEST(EsFrameChecks, TheGoldenFilesAreFramed)
{
    for (const char* golden : {"/extensions_only/", "/version_3_0/"}) {
        const std::string header = readFile(GOLDEN_DIR + std::string(golden) + "quorvi_es.h");
        const std::string source = readFile(GOLDEN_DIR + std::string(golden) + "quorvi_es.c");
        EXPECT_TRUE(framesAreIntact(header, source, esProfile)) << golden;
        EXPECT_TRUE(everyPointerHasOneStubAndOneDefinition(header, source, esProfile)) << golden;
    }
}

}  // namespace
