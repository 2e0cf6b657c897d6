// quorvi-classic on EGL and GLX headers: eglext.h's EGLAPI / EGLAPIENTRY words
// and glxext.h's prototypes without a calling convention become their
// classic layouts (docs/generators.md), and what cannot be written so is
// left out with a reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "classic_layout_check.h"
#include "classic_run.h"
#include "header_dialect.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

// One run of quorvi-classic from header text to its two output streams. Both are compared as whole
// strings, so a blank, a tab, a line break or the order of the lines counts.
struct Case {
    // Appears only in the trace of a failed check, to tell which row it came from.
    const char* what;
    // Goes in on standard input with no file name, so the kind of header has to be told from the
    // text alone.
    const char* header;
    // A return type of several words is joined by a tab and takes its star with it: "const char *"
    // becomes "const\tchar*", one word without a blank. Typedefs that are not entry points, such
    // as EGLTimeKHR, do not appear here.
    const char* classic;   // standard output
    // Empty means the run must be silent. A row with a warning still expects the rest of its block
    // on standard output.
    const char* warnings;  // standard error
};

// Today's layout: typedefs first, the prototypes under their macro, the
// block closed by "#endif /* NAME */".
const Case kCases[] = {
    {"EGL block",
     "#ifndef EGL_KHR_fence_sync\n#define EGL_KHR_fence_sync 1\ntypedef khronos_utime_nanoseconds_t EGLTimeKHR;\n"
     "#ifdef KHRONOS_SUPPORT_INT64\n"
     "typedef EGLint (EGLAPIENTRYP PFNEGLCLIENTWAITSYNCKHRPROC) (EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);\n"
     "#ifdef EGL_EGLEXT_PROTOTYPES\n"
     "EGLAPI EGLint EGLAPIENTRY eglClientWaitSyncKHR (EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);\n"
     "#endif\n#endif /* KHRONOS_SUPPORT_INT64 */\n#endif /* EGL_KHR_fence_sync */\n",
     "#ifndef EGL_KHR_fence_sync\n#define EGL_KHR_fence_sync 1\n#ifdef EGL_EGLEXT_PROTOTYPES\n"
     "EGLAPI EGLint EGLAPIENTRY eglClientWaitSyncKHR (EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);\n"
     "#endif /* EGL_EGLEXT_PROTOTYPES */\n"
     "typedef EGLint (EGLAPIENTRYP PFNEGLCLIENTWAITSYNCKHRPROC) (EGLDisplay dpy, EGLSyncKHR sync, EGLint flags, EGLTimeKHR timeout);\n"
     "#endif\n\n",
     ""},
    {"EGL return types of several words, and one the capture would read as void",
     "#ifndef EGL_X_strings\n#define EGL_X_strings 1\n"
     "typedef const char *(EGLAPIENTRYP PFNEGLXNAMEPROC) (EGLDisplay dpy);\n"
     "typedef void *(EGLAPIENTRYP PFNEGLXMAPPROC) (EGLDisplay dpy);\n"
     "EGLAPI const char *EGLAPIENTRY eglXName (EGLDisplay dpy);\n"
     "EGLAPI void *EGLAPIENTRY eglXMap (EGLDisplay dpy);\n#endif /* EGL_X_strings */\n",
     "#ifndef EGL_X_strings\n#define EGL_X_strings 1\n#ifdef EGL_EGLEXT_PROTOTYPES\n"
     "EGLAPI const\tchar* EGLAPIENTRY eglXName (EGLDisplay dpy);\n#endif /* EGL_EGLEXT_PROTOTYPES */\n"
     "typedef const\tchar* (EGLAPIENTRYP PFNEGLXNAMEPROC) (EGLDisplay dpy);\n#endif\n\n",
     "quorvi-classic: warning: EGL_X_strings: eglXMap left out: return type \"void *\" would be read as void\n"},
    {"egl.h's prototype switch is not a block",
     "#ifndef EGL_EGL_PROTOTYPES\n#define EGL_EGL_PROTOTYPES 1\n#endif\n"
     "#ifndef EGL_VERSION_1_5\n#define EGL_VERSION_1_5 1\n"
     "typedef EGLSync (EGLAPIENTRYP PFNEGLCREATESYNCPROC) (EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list);\n"
     "#if EGL_EGL_PROTOTYPES\n"
     "EGLAPI EGLSync EGLAPIENTRY eglCreateSync (EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list);\n"
     "#endif\n#endif /* EGL_VERSION_1_5 */\n",
     "#ifndef EGL_VERSION_1_5\n#define EGL_VERSION_1_5 1\n#ifdef EGL_EGLEXT_PROTOTYPES\n"
     "EGLAPI EGLSync EGLAPIENTRY eglCreateSync (EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list);\n"
     "#endif /* EGL_EGLEXT_PROTOTYPES */\n"
     "typedef EGLSync (EGLAPIENTRYP PFNEGLCREATESYNCPROC) (EGLDisplay dpy, EGLenum type, const EGLAttrib *attrib_list);\n"
     "#endif\n\n",
     ""},
    {"GLX block: no calling convention, a return type of two words",
     "#ifndef GLX_AMD_gpu_association\n#define GLX_AMD_gpu_association 1\n"
     "typedef unsigned int ( *PFNGLXGETGPUIDSAMDPROC) (unsigned int maxCount, unsigned int *ids);\n"
     "typedef GLXFBConfig *( *PFNGLXGETFBCONFIGSPROC) (Display *dpy, int screen, int *nelements);\n"
     "#ifdef GLX_GLXEXT_PROTOTYPES\n"
     "unsigned int glXGetGPUIDsAMD (unsigned int maxCount, unsigned int *ids);\n"
     "GLXFBConfig *glXGetFBConfigs (Display *dpy, int screen, int *nelements);\n"
     "#endif\n#endif /* GLX_AMD_gpu_association */\n",
     "#ifndef GLX_AMD_gpu_association\n#define GLX_AMD_gpu_association 1\n#ifdef GLX_GLXEXT_PROTOTYPES\n"
     "extern unsigned\tint glXGetGPUIDsAMD (unsigned int maxCount, unsigned int *ids);\n"
     "extern GLXFBConfig* glXGetFBConfigs (Display *dpy, int screen, int *nelements);\n"
     "#endif /* GLX_GLXEXT_PROTOTYPES */\n"
     "typedef unsigned\tint ( *PFNGLXGETGPUIDSAMDPROC) (unsigned int maxCount, unsigned int *ids);\n"
     "typedef GLXFBConfig* ( *PFNGLXGETFBCONFIGSPROC) (Display *dpy, int screen, int *nelements);\n#endif\n\n",
     ""},
    {"GLX entry points whose types another header gives",
     "#ifndef GLX_SGIX_video_source\n#define GLX_SGIX_video_source 1\ntypedef XID GLXVideoSourceSGIX;\n#ifdef _VL_H\n"
     "typedef void ( *PFNGLXDESTROYGLXVIDEOSOURCESGIXPROC) (Display *dpy, GLXVideoSourceSGIX glxvideosource);\n"
     "#ifdef GLX_GLXEXT_PROTOTYPES\n"
     "void glXDestroyGLXVideoSourceSGIX (Display *dpy, GLXVideoSourceSGIX glxvideosource);\n"
     "#endif\n#endif /* _VL_H */\n"
     "typedef Bool ( *PFNGLXKEPTSGIXPROC) (Display *dpy);\n"
     "#ifdef GLX_GLXEXT_PROTOTYPES\nBool glXKeptSGIX (Display *dpy);\n#endif\n"
     "#endif /* GLX_SGIX_video_source */\n",
     "#ifndef GLX_SGIX_video_source\n#define GLX_SGIX_video_source 1\n#ifdef GLX_GLXEXT_PROTOTYPES\n"
     "extern Bool glXKeptSGIX (Display *dpy);\n#endif /* GLX_GLXEXT_PROTOTYPES */\n"
     "typedef Bool ( *PFNGLXKEPTSGIXPROC) (Display *dpy);\n#endif\n\n",
     "quorvi-classic: warning: GLX_SGIX_video_source: glXDestroyGLXVideoSourceSGIX left out: it stands under "
     "#ifdef _VL_H: its types come from a header the loader does not include\n"},
    {"a GL block in a GLX header",
     "#ifndef GLX_ARB_x\n#define GLX_ARB_x 1\n#endif\n#ifndef GL_ARB_y\n#define GL_ARB_y 1\n#endif\n",
     "#ifndef GLX_ARB_x\n#define GLX_ARB_x 1\n#endif\n\n",
     "quorvi-classic: warning: GL_ARB_y left out: a GL block in a header whose first block is GLX\n"},
};

// Each row is run twice, the second time on its own result. In that result the prototypes come
// before the typedefs and the GLX ones carry "extern", so the reader has to take this form as well
// as the registry's.
TEST(ClassicWindowSystem, TodaysLayoutBecomesTheClassicLayout)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ShellRun run = classic("", c.header);
        // Zero also for the rows with warnings: leaving out an entry point or a foreign block does
        // not fail the run.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.classic);
        EXPECT_EQ(run.err, c.warnings);
        // The classic layout reads back to itself.
        EXPECT_EQ(classic("", run.out).out, run.out);
    }
}

// A foreign block inside one header only earns a warning in the table above, but two headers of
// different kinds on one command line are refused.
TEST(ClassicWindowSystem, EglAndGlxHeadersAreSureOfTheirKindAndGoAlone)
{
    // An empty block is enough: the prefix of its name is the only sign of the kind in this text.
    const std::string egl = "#ifndef EGL_KHR_x\n#define EGL_KHR_x 1\n#endif\n";
    const std::string glx = "#ifndef GLX_ARB_x\n#define GLX_ARB_x 1\n#endif\n";
    // Dialects are compared by address, so headerDialect has to point at the shared object; an
    // equal copy would fail here.
    EXPECT_EQ(headerDialect(egl).dialect, &kEglDialect);
    EXPECT_TRUE(headerDialect(egl).sure);
    EXPECT_EQ(headerDialect(glx).dialect, &kGlxDialect);
    EXPECT_TRUE(headerDialect(glx).sure);
    // Real files are needed, because standard input carries one text and the message has to name
    // both paths.
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/egl.h", egl);
    writeFile(dir + "/glx.h", glx);
    // The arguments are shell words, so the single quotes keep each path whole. The order matters
    // too, as the message names the EGL file first.
    const ShellRun run = classic("'" + dir + "/egl.h' '" + dir + "/glx.h'");
    EXPECT_EQ(run.status, 64);
    // Only the first line is compared, so more text may follow it. Without a line break, find
    // gives npos and substr takes the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "quorvi-classic: " + dir + "/egl.h is an EGL header and " + dir +
                                                       "/glx.h a GLX one: the headers of one call must be of one kind");
}

// Uses whichever headers the machine has, so the checks are a layout check and a lower bound
// rather than exact text.
TEST(ClassicWindowSystem, SystemHeadersLoseNoEntryPoint)
{
    const struct {
        const char* path;
        const Dialect& dialect;
        // A minimum, not an exact count, so a header that declares more entry points still passes.
        std::size_t atLeast;
    } headers[] = {
        {"/usr/include/EGL/eglext.h", kEglDialect, 100},
        {"/usr/include/EGL/egl.h", kEglDialect, 40},
        {"/usr/include/GL/glxext.h", kGlxDialect, 100},
    };
    std::size_t checked = 0;
    for (const auto& header : headers) {
        // A missing header is passed over, and one that is present is enough for the test to
        // count.
        if (!fs::is_regular_file(header.path))
            continue;
        ++checked;
        SCOPED_TRACE(header.path);
        const ShellRun run = classic(std::string("'") + header.path + "'");
        // ASSERT leaves the whole test, so a failed run here also ends the checks of the headers
        // after it.
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(classicLayoutProblem(run.out, header.dialect), "");
        std::size_t written = 0;
        // Counts the typedefs that start a line; in the classic layout these are the entry points'
        // pointer types, so the GLX_AMD_gpu_association result above would give 2. The search
        // resumes one character past the last match, so typedefs on neighbouring lines are each
        // counted once.
        for (std::size_t at = run.out.find("\ntypedef "); at != std::string::npos; at = run.out.find("\ntypedef ", at + 1))
            ++written;
        EXPECT_GE(written, header.atLeast);
    }
    // With no header found nothing was checked, and the test reports a skip instead of a pass.
    if (checked == 0)
        GTEST_SKIP() << "no EGL or GLX headers in /usr/include (libegl-dev, libgl-dev)";
}

}  // namespace
