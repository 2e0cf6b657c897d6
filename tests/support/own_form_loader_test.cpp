// The proof's reader and checks of quorvi's own form, on a small fixture: the
// loader a correct pipeline makes of a GLX and an EGL entry point passes, and
// each kind of fault is reported on one line that names it.
#include <gtest/gtest.h>

#include "header_entry_points.h"
#include "loader_proof.h"
#include "own_form_loader.h"

namespace {

// Two entry points chosen to take both paths of the checks: the GLX one returns a value, has two
// parameters and spells its typedef "( *" with no calling convention, while the EGL one returns
// void, has one parameter and goes through EGLAPIENTRYP.
const std::string kHeader =
    "#ifndef GLX_AMD_gpu_association\n#define GLX_AMD_gpu_association 1\n"
    "typedef unsigned int ( *PFNGLXGETGPUIDSAMDPROC) (unsigned int maxCount, unsigned int *ids);\n"
    "#ifdef GLX_GLXEXT_PROTOTYPES\n"
    "unsigned int glXGetGPUIDsAMD (unsigned int maxCount, unsigned int *ids);\n"
    "#endif\n#endif /* GLX_AMD_gpu_association */\n"
    "#ifndef EGL_KHR_x\n#define EGL_KHR_x 1\n"
    "typedef void (EGLAPIENTRYP PFNEGLDROPXPROC) (EGLDisplay dpy);\n"
    "#ifdef EGL_EGLEXT_PROTOTYPES\nEGLAPI void EGLAPIENTRY eglDropX (EGLDisplay dpy);\n#endif\n"
    "#endif /* EGL_KHR_x */\n";

// The tab in "unsigned\tint" stands where kHeader has a blank. ACorrectLoaderPasses therefore also
// holds that such spacing counts as no difference.
const std::string kLoaderHeader =
    "\n/* GLX_AMD_gpu_association */\n"
    "extern unsigned\tint ( *q_glXGetGPUIDsAMD)(unsigned int maxCount, unsigned int *ids);\n"
    "#define glXGetGPUIDsAMD q_glXGetGPUIDsAMD\n"
    "\n/* EGL_KHR_x */\n"
    "extern void (EGLAPIENTRY *q_eglDropX)(EGLDisplay dpy);\n#define eglDropX q_eglDropX\n";

// Each pointer starts out at its q_init_ stub, so the first call through it lands there: the stub
// looks the name up, stores the result in the pointer and forwards the call, and later calls no
// longer pass through the stub. The from strings of the fault cases are matched against this text
// character by character, tabs included, so a change here usually needs the same change there.
const std::string kLoaderSource =
    "\n/* GLX_AMD_gpu_association */\n"
    "static unsigned\tint  q_init_glXGetGPUIDsAMD(unsigned int maxCount, unsigned int *ids)\n{\n"
    "\tif (q_glXGetGPUIDsAMD == q_init_glXGetGPUIDsAMD) {\n"
    "\t\tq_glXGetGPUIDsAMD = (unsigned\tint ( *)(unsigned int maxCount, unsigned int *ids))q_lookup(\"glXGetGPUIDsAMD\");\n"
    "\t\tassert(q_glXGetGPUIDsAMD != NULL);\n\t}\n"
    "\treturn q_glXGetGPUIDsAMD(maxCount, ids);\n}\n\n"
    "\n/* EGL_KHR_x */\n"
    "static void EGLAPIENTRY q_init_eglDropX(EGLDisplay dpy)\n{\n"
    "\tif (q_eglDropX == q_init_eglDropX) {\n"
    "\t\tq_eglDropX = (void (EGLAPIENTRY *)(EGLDisplay dpy))q_lookup(\"eglDropX\");\n"
    "\t\tassert(q_eglDropX != NULL);\n\t}\n"
    "\tq_eglDropX(dpy);\n}\n\n"
    "\n/* GLX_AMD_gpu_association */\n"
    "unsigned\tint ( *q_glXGetGPUIDsAMD)(unsigned int maxCount, unsigned int *ids) = q_init_glXGetGPUIDsAMD;\n"
    "\n/* EGL_KHR_x */\nvoid (EGLAPIENTRY *q_eglDropX)(EGLDisplay dpy) = q_init_eglDropX;\n";

// Makes one edit in a copy of the loader's header or source and returns what the proof then
// reports. Only the first occurrence of from is replaced, so a from string must be long enough to
// hit the intended place first.
std::vector<std::string> differencesAfter(const std::string& from, const std::string& to, bool inHeader = false)
{
    std::string header = kLoaderHeader;
    std::string source = kLoaderSource;
    std::string& text = inHeader ? header : source;
    const std::size_t at = text.find(from);
    // A from string that has gone stale fails the test here, with its text in the message. The
    // check still runs, on the unedited loader.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return ownFormLoaderDifferences(readHeaderEntryPoints(kHeader), readOwnFormLoader(header, source, "q_"), {}, "q_");
}

TEST(OwnFormLoaderProof, ACorrectLoaderPasses)
{
    // An empty from is found at position 0 and replaced by nothing, so both texts reach the proof
    // unchanged.
    const auto differences = differencesAfter("", "");
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);
}

TEST(OwnFormLoaderProof, EachFaultIsReportedOnALineThatNamesIt)
{
    // One edit may give more than one difference; reported is only a part of one line that must be
    // among them. Types in it are spelled without EGLAPIENTRY, as in "void (*)(EGLDisplay dpy)".
    // The "binds on every call" case compares the pointer with itself, which is true each time.
    const struct {
        const char* fault;
        const char* from;
        const char* to;
        bool inHeader;
        const char* reported;
    } cases[] = {
        {"argument dropped", "(maxCount, ids);\n}", "(maxCount);\n}", false,
         "glXGetGPUIDsAMD: forwarded arguments: expected (maxCount, ids), actual (maxCount)"},
        {"return dropped", "\treturn q_glXGetGPUIDsAMD(", "\tq_glXGetGPUIDsAMD(", false,
         "glXGetGPUIDsAMD: returns a value: expected yes, actual no"},
        {"void returned", "\tq_eglDropX(dpy);", "\treturn q_eglDropX(dpy);", false,
         "eglDropX: returns a value: expected no, actual yes"},
        {"lookup cast to another type", "(void (EGLAPIENTRY *)(EGLDisplay dpy))q_lookup", "(void (EGLAPIENTRY *)(void))q_lookup",
         false, "eglDropX: lookup's type: expected void (*)(EGLDisplay dpy), actual void (*)(void)"},
        {"binds on every call", "\tif (q_eglDropX == q_init_eglDropX) {", "\tif (q_eglDropX == q_eglDropX) {", false,
         "eglDropX: binds while unbound: expected q_eglDropX == q_init_eglDropX"},
        {"macro missing", "#define eglDropX q_eglDropX\n", "", true, "eglDropX: macros: expected 1, actual 0"},
        {"pointer of another type", "extern void (EGLAPIENTRY *q_eglDropX)(EGLDisplay dpy);",
         "extern int (EGLAPIENTRY *q_eglDropX)(EGLDisplay dpy);", true,
         "q_eglDropX: pointer's type: expected void (*)(EGLDisplay dpy), actual int (*)(EGLDisplay dpy)"},
        {"stub missing", "static void EGLAPIENTRY q_init_eglDropX", "static void EGLAPIENTRY q_lost_eglDropX", false,
         "eglDropX: stubs: expected 1, actual 0"},
    };
    for (const auto& c : cases) {
        const auto differences = differencesAfter(c.from, c.to, c.inHeader);
        bool found = false;
        // Searches for a substring in each line, so further differences caused by the same edit do
        // not fail the case.
        for (const std::string& line : differences)
            found = found || line.find(c.reported) != std::string::npos;
        EXPECT_TRUE(found) << c.fault << ": no line \"" << c.reported << "\" in " << firstDifferences(differences);
    }
}

}  // namespace
