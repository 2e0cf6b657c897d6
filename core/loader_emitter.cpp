/*
 * Gives the scan its loader callbacks through one table. Block comments and entry points gather in
 * three shared texts, in the order of the calls, and the last callback puts them between the
 * profile's fixed texts to form the header and the source.
 */
#include "loader_emitter.h"

#include <string>

#include "debug_emitter.h"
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

// The debug form's sections, when it is on, stand before the header's frame
// closes and after the source's.
bool writeLoaderFiles(const VariantProfile& p)
{
    // Named strings, because the part lists below hold only views of them; when the form is off,
    // they are empty and add no bytes.
    const std::string debugHeader = DebugForm ? debugHeaderSection(p) : std::string();
    const std::string debugSource = DebugForm ? debugSourceSection(p) : std::string();
    const bool headerWritten = writeOutputFile(p, p.headerFileName,
                                               {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpen,
                                                DeclarationText, debugHeader, p.headerFrameClose});
    // Runs even if the header failed, so both failures are reported.
    const bool sourceWritten = writeOutputFile(p, p.sourceFileName,
                                               {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen,
                                                StubText, p.sourceBodySeparator, PointerText, p.sourceFrameClose,
                                                debugSource});
    return headerWritten && sourceWritten;
}

}  // namespace

const BlockEmitter loaderEmitter = {reserveGeneratedTexts, appendBlockComment, emitRecord, writeLoaderFiles};
