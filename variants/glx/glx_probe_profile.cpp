/*
 * Builds the two profiles for the GLX probe, together with the C code that the written probe runs
 * to query a context. In that code the version reader and the extension lister both ask for the
 * current display first. It comes back NULL when no context is current, or when
 * glXGetCurrentContext or glXGetCurrentDisplay can't be looked up; the version reader then returns
 * 0 and the lister returns without marking anything. The first profile feeds the standalone
 * generator, and the second is a copy of it with another banner.
 */
#include "glx_probe_profile.h"

#include <iterator>

#include "glx_name_hints.h"
#include "glx_profile.h"
#include "glx_texts.h"
#include "probe_emitter.h"
#include "probe_texts.h"

namespace {

// A current context is one that glXGetCurrentContext gives, on the display
// of glXGetCurrentDisplay. glXQueryVersion gives the version blocks, and
// glXQueryExtensionsString, for the context's screen (GLX_SCREEN, the
// display's default where glXQueryContext is missing), the flags of the
// extensions. Every function is looked up through SDL, so nothing needs
// libGL at link time.
#define QUORVI_GLX_CONTEXT_READER                                                                               \
    "\ntypedef Display *(*quorvi_glx_get_current_display_proc)(void);\n"                                        \
    "typedef GLXContext (*quorvi_glx_get_current_context_proc)(void);\n"                                        \
    "typedef Bool (*quorvi_glx_query_version_proc)(Display *dpy, int *major, int *minor);\n"                   \
    "typedef int (*quorvi_glx_query_context_proc)(Display *dpy, GLXContext ctx, int attribute, int *value);\n"  \
    "typedef const char *(*quorvi_glx_query_extensions_string_proc)(Display *dpy, int screen);\n\n"             \
    "static GLXContext quorvi_glx_current_context(void)\n"                                                      \
    "{\n"                                                                                                       \
    "\tquorvi_glx_get_current_context_proc get_current_context =\n"                                             \
    "\t\t(quorvi_glx_get_current_context_proc)quorvi_glx_lookup(\"glXGetCurrentContext\");\n"                  \
    "\treturn get_current_context != NULL ? get_current_context() : NULL;\n"                                    \
    "}\n\n"                                                                                                     \
    "static Display *quorvi_glx_current_display(void)\n"                                                        \
    "{\n"                                                                                                       \
    "\tquorvi_glx_get_current_display_proc get_current_display =\n"                                             \
    "\t\t(quorvi_glx_get_current_display_proc)quorvi_glx_lookup(\"glXGetCurrentDisplay\");\n"                  \
    "\tif (get_current_display == NULL || quorvi_glx_current_context() == NULL)\n"                              \
    "\t\treturn NULL;\n"                                                                                        \
    "\treturn get_current_display();\n"                                                                         \
    "}\n\n"                                                                                                     \
    "static int quorvi_glx_read_version(int *major, int *minor)\n"                                              \
    "{\n"                                                                                                       \
    "\tquorvi_glx_query_version_proc query_version =\n"                                                         \
    "\t\t(quorvi_glx_query_version_proc)quorvi_glx_lookup(\"glXQueryVersion\");\n"                             \
    "\tDisplay *display = quorvi_glx_current_display();\n"                                                      \
    "\tif (display == NULL)\n"                                                                                  \
    "\t\treturn 0;\n"                                                                                           \
    "\tif (query_version != NULL && !query_version(display, major, minor)) {\n"                                 \
    "\t\t*major = 0;\n"                                                                                         \
    "\t\t*minor = 0;\n"                                                                                         \
    "\t}\n"                                                                                                     \
    "\treturn 1;\n"                                                                                             \
    "}\n\n"                                                                                                     \
    "static void quorvi_glx_list_extensions(int major)\n"                                                       \
    "{\n"                                                                                                       \
    "\tquorvi_glx_query_context_proc query_context =\n"                                                         \
    "\t\t(quorvi_glx_query_context_proc)quorvi_glx_lookup(\"glXQueryContext\");\n"                             \
    "\tquorvi_glx_query_extensions_string_proc query_extensions_string =\n"                                     \
    "\t\t(quorvi_glx_query_extensions_string_proc)quorvi_glx_lookup(\"glXQueryExtensionsString\");\n"          \
    "\tDisplay *display = quorvi_glx_current_display();\n"                                                      \
    "\tint screen;\n"                                                                                           \
    "\t(void)major;\n"                                                                                          \
    "\tif (display == NULL || query_extensions_string == NULL)\n"                                               \
    "\t\treturn;\n"                                                                                             \
    "\tscreen = DefaultScreen(display);\n"                                                                      \
    "\tif (query_context != NULL)\n"                                                                            \
    "\t\tquery_context(display, quorvi_glx_current_context(), GLX_SCREEN, &screen);\n"                          \
    "\tquorvi_glx_mark_list(query_extensions_string(display, screen));\n"                                       \
    "}\n"

// The first text repeats the prefix that the reader above spells out in its function names, such
// as quorvi_glx_read_version, so a change to one needs the other. That function has three
// outcomes: 0 without a display, 1 with version 0.0 when glXQueryVersion fails, and 1 with the
// numbers left as they were when glXQueryVersion can't be found, so its caller must set both
// beforehand. The lister ignores major because the extension string is read the same way at every
// version.
const ProbeTexts glxProbeTexts = {"quorvi_glx_", "QUORVI_GLX_", "GLX_VERSION_"};

}  // namespace

// The source opening is the prefixed one even in this standalone profile, unlike in the GL, GL ES
// and WGL probes, because the reader calls quorvi_glx_lookup and not SDL_GL_GetProcAddress. The
// reader defines neither that function nor quorvi_glx_mark_list, so the frame texts around it have
// to supply both. Values go by position: the nullptr and 0 after the probe texts stand where
// esProfile gives its header openings and their count, and dropping them would shift the hints,
// the pointer prefix and the closing false into the wrong members.
const VariantProfile glxProbeProfile = {
    "quorvigen-glx-probe",
    "quorvi_glx_probe.h",
    "quorvi_glx_probe.c",
    QUORVI_GLX_BANNER("quorvigen-glx-probe"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("quorvi_glx_", "QUORVI_GLX_", "quorvi_glx.h"),
    kProbeHeaderFrameClose,
    QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN("quorvi_glx_", "quorvi_glx", "quorvi_glx_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_glx_", QUORVI_GLX_CONTEXT_READER),
    kGlxReturnTextStop,
    kGlxNamePrefixLength,
    kGlxVoidWord,
    "GLX_",
    "EGL_",
    "quorvigen-egl-probe",
    "glxext.h",
    &probeEmitter,
    &glxProbeTexts,
    nullptr,
    0,
    kGlxNameHints,
    std::size(kGlxNameHints),
    "quorvi_glx_",
    false,
};

// Has to stay below glxProbeProfile: objects in one file are initialised in the order of their
// definitions, so the copy starts from a finished profile. The GL, GL ES and WGL counterparts also
// replace the source frame and set the pointer prefix; here the copied profile already has both in
// the prefixed form.
const VariantProfile glxQuorviProbeProfile = [] {
    // The copy takes over the pointer to glxProbeTexts, so both profiles share that one object and
    // an edit to it changes both.
    VariantProfile profile = glxProbeProfile;
    // The file names stay as copied, so both profiles yield quorvi_glx_probe.h and
    // quorvi_glx_probe.c, told apart by the generator named in the banner.
    profile.bannerText = QUORVI_GLX_BANNER("quorvi");
    return profile;
}();
