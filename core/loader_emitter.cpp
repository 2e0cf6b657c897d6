/*
 * Gathers the loader's output in three shared texts during the scan and writes them into two files
 * afterwards. The declarations go into the header, the stubs and then the pointers into the
 * source, so the write callback must run last.
 */
#include "loader_emitter.h"

#include <string>

#include "output_file.h"
#include "program_state.h"
#include "stub_emitter.h"
#include "variant_profile.h"

namespace {

void appendBlockComment(std::string_view name)
{
    const std::string comment = "\n/* " + std::string(name) + " */\n";
    StubText += comment;
    DeclarationText += comment;
    PointerText += comment;
}

bool writeLoaderFiles(const VariantProfile& p)
{
    // Both writes are tried before the results are joined, so a failed header does not keep the
    // source from being written.
    const bool headerWritten = writeOutputFile(p, p.headerFileName,
                                               {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpen,
                                                DeclarationText, p.headerFrameClose});
    const bool sourceWritten = writeOutputFile(p, p.sourceFileName,
                                               {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen,
                                                StubText, p.sourceBodySeparator, PointerText, p.sourceFrameClose});
    return headerWritten && sourceWritten;
}

}  // namespace

const BlockEmitter loaderEmitter = {reserveGeneratedTexts, appendBlockComment, emitRecord, writeLoaderFiles};
