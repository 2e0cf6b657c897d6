/*
 * Defines the profiles from which the EGL probe is generated, together with the C code that
 * questions the current display at run time. That code is held as string literals and pasted into
 * the closing text of the source frame. It calls quorvi_egl_lookup and quorvi_egl_mark_list, so
 * the generated file must declare both ahead of it. Its version reader returns 0 without a current
 * display or eglQueryString, and 1 otherwise: "1.5 Mesa" gives major 1 and minor 5, while a NULL
 * version string leaves both numbers as the caller set them.
 */
#include "egl_probe_profile.h"

#include <iterator>

#include "egl_name_hints.h"
#include "egl_profile.h"
#include "egl_texts.h"
#include "probe_emitter.h"
#include "probe_texts.h"

namespace {

// The context is the current one's display: EGL_NO_DISPLAY from
// eglGetCurrentDisplay means no current context. Its EGL_VERSION
// ("1.5 Mesa ...") gives the version blocks; the flags of the extensions
// come from the display's EGL_EXTENSIONS and from the client extensions,
// which EGL_NO_DISPLAY lists (NULL where EGL has none). Every function is
// looked up through SDL, so nothing needs libEGL at link time.
#define QUORVI_EGL_CONTEXT_READER                                                                            \
    "\ntypedef EGLDisplay (EGLAPIENTRY *quorvi_egl_get_current_display_proc)(void);\n"                       \
    "typedef const char *(EGLAPIENTRY *quorvi_egl_query_string_proc)(EGLDisplay dpy, EGLint name);\n\n"      \
    QUORVI_PROBE_READ_NUMBER("quorvi_egl_")                                                                  \
    "static EGLDisplay quorvi_egl_current_display(void)\n"                                                   \
    "{\n"                                                                                                    \
    "\tquorvi_egl_get_current_display_proc get_current_display =\n"                                          \
    "\t\t(quorvi_egl_get_current_display_proc)quorvi_egl_lookup(\"eglGetCurrentDisplay\");\n"               \
    "\treturn get_current_display != NULL ? get_current_display() : EGL_NO_DISPLAY;\n"                       \
    "}\n\n"                                                                                                  \
    "static int quorvi_egl_read_version(int *major, int *minor)\n"                                           \
    "{\n"                                                                                                    \
    "\tquorvi_egl_query_string_proc query_string =\n"                                                        \
    "\t\t(quorvi_egl_query_string_proc)quorvi_egl_lookup(\"eglQueryString\");\n"                            \
    "\tEGLDisplay display = quorvi_egl_current_display();\n"                                                 \
    "\tconst char *text;\n"                                                                                  \
    "\tif (display == EGL_NO_DISPLAY || query_string == NULL)\n"                                             \
    "\t\treturn 0;\n"                                                                                        \
    "\ttext = query_string(display, EGL_VERSION);\n"                                                         \
    "\tif (text == NULL)\n"                                                                                  \
    "\t\treturn 1;\n"                                                                                        \
    "\ttext += strcspn(text, \"0123456789\");\n"                                                             \
    "\t*major = quorvi_egl_read_number(&text);\n"                                                            \
    "\tif (*text == '.') {\n"                                                                                \
    "\t\t++text;\n"                                                                                          \
    "\t\t*minor = quorvi_egl_read_number(&text);\n"                                                          \
    "\t}\n"                                                                                                  \
    "\treturn 1;\n"                                                                                          \
    "}\n\n"                                                                                                  \
    "static void quorvi_egl_list_extensions(int major)\n"                                                    \
    "{\n"                                                                                                    \
    "\tquorvi_egl_query_string_proc query_string =\n"                                                        \
    "\t\t(quorvi_egl_query_string_proc)quorvi_egl_lookup(\"eglQueryString\");\n"                            \
    "\t(void)major;\n"                                                                                       \
    "\tif (query_string == NULL)\n"                                                                          \
    "\t\treturn;\n"                                                                                          \
    "\tquorvi_egl_mark_list(query_string(quorvi_egl_current_display(), EGL_EXTENSIONS));\n"                 \
    "\tquorvi_egl_mark_list(query_string(EGL_NO_DISPLAY, EGL_EXTENSIONS));\n"                               \
    "}\n"

// The prefixes the probe emitter is handed through the profile. The first two have to agree with
// the prefixes spelled out in the frame macros below, or the emitted parts would not refer to the
// same C names. The profile keeps only the address of this object, which lives as long as the
// program.
const ProbeTexts eglProbeTexts = {"quorvi_egl_", "QUORVI_EGL_", "EGL_VERSION_"};

}  // namespace

// The initialisers are matched to the fields of VariantProfile by position, so a field added or
// moved there has to be added or moved here and in eglProfile. The probe differs from that loader
// profile in its frames, its file names, its emitter and the texts given to that emitter, and it
// names quorvigen-glx-probe beside the GLX_ prefix. How a prototype is read (the stop character,
// the prefix length and the void word) comes from the constants both share. The hint table is
// passed as a pointer and a count, and std::size keeps the count right when a hint is added.
const VariantProfile eglProbeProfile = {
    "quorvigen-egl-probe",
    "quorvi_egl_probe.h",
    "quorvi_egl_probe.c",
    QUORVI_EGL_BANNER("quorvigen-egl-probe"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("quorvi_egl_", "QUORVI_EGL_", "quorvi_egl.h"),
    kProbeHeaderFrameClose,
    QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN("quorvi_egl_", "quorvi_egl", "quorvi_egl_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_egl_", QUORVI_EGL_CONTEXT_READER),
    kEglReturnTextStop,
    kEglNamePrefixLength,
    kEglVoidWord,
    "EGL_",
    "GLX_",
    "quorvigen-glx-probe",
    "eglext.h",
    &probeEmitter,
    &eglProbeTexts,
    nullptr,
    0,
    kEglNameHints,
    std::size(kEglNameHints),
    "quorvi_egl_",
};

// Must stay below eglProbeProfile: objects of one source file are initialised from top to bottom,
// and this one copies the finished profile.
const VariantProfile eglQuorviProbeProfile = [] {
    // The copy takes over every other field, the generator's name "quorvigen-egl-probe" included,
    // so a change to eglProbeProfile reaches this profile without a second edit.
    VariantProfile profile = eglProbeProfile;
    profile.bannerText = QUORVI_EGL_BANNER("quorvi");
    return profile;
}();
