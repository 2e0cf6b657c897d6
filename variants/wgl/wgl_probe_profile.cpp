#include "wgl_probe_profile.h"

#include "generated_texts.h"
#include "probe_emitter.h"
#include "probe_texts.h"
#include "wgl_profile.h"

namespace {

// WGL has no version to read: a current context is one with a current device
// context. The extensions come from wglGetExtensionsStringARB for that device
// context, or from wglGetExtensionsStringEXT where only that exists. Every
// function is looked up through SDL, which finds opengl32's own exports too.
#define SALDRIN_WGL_CONTEXT_READER(lookup)                                                  \
    "\ntypedef HDC (WINAPI *saldrin_get_current_dc_proc)(void);\n"                          \
    "typedef const char *(WINAPI *saldrin_get_extensions_string_arb_proc)(HDC hdc);\n"      \
    "typedef const char *(WINAPI *saldrin_get_extensions_string_ext_proc)(void);\n\n"       \
    "static HDC saldrin_current_dc(void)\n"                                                 \
    "{\n"                                                                                   \
    "\tsaldrin_get_current_dc_proc get_current_dc =\n"                                      \
    "\t\t(saldrin_get_current_dc_proc)" lookup "(\"wglGetCurrentDC\");\n"       \
    "\treturn get_current_dc != NULL ? get_current_dc() : NULL;\n"                          \
    "}\n\n"                                                                                 \
    "static int saldrin_read_version(int *major, int *minor)\n"                             \
    "{\n"                                                                                   \
    "\t(void)major;\n"                                                                      \
    "\t(void)minor;\n"                                                                      \
    "\treturn saldrin_current_dc() != NULL;\n"                                              \
    "}\n\n"                                                                                 \
    "static void saldrin_list_extensions(int major)\n"                                      \
    "{\n"                                                                                   \
    "\tsaldrin_get_extensions_string_arb_proc arb = (saldrin_get_extensions_string_arb_proc)\n" \
    "\t\t" lookup "(\"wglGetExtensionsStringARB\");\n"                           \
    "\tsaldrin_get_extensions_string_ext_proc ext = (saldrin_get_extensions_string_ext_proc)\n" \
    "\t\t" lookup "(\"wglGetExtensionsStringEXT\");\n"                           \
    "\t(void)major;\n"                                                                      \
    "\tif (arb != NULL)\n"                                                                  \
    "\t\tsaldrin_mark_list(arb(saldrin_current_dc()));\n"                                   \
    "\telse if (ext != NULL)\n"                                                             \
    "\t\tsaldrin_mark_list(ext());\n"                                                       \
    "}\n"

const ProbeTexts wglProbeTexts = {"saldrin_", "SALDRIN_", "WGL_VERSION_"};

}  // namespace

const VariantProfile wglProbeProfile = {
    "saldringen-probe",
    "saldrin_probe.h",
    "saldrin_probe.c",
    QUORVI_WGL_BANNER("saldringen-probe"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("saldrin_", "SALDRIN_", "saldrin.h"),
    kProbeHeaderFrameClose,
    QUORVI_PROBE_SOURCE_FRAME_OPEN("saldrin_", "saldrin", "saldrin_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("saldrin_", SALDRIN_WGL_CONTEXT_READER("SDL_GL_GetProcAddress")),
    kWglReturnTextStop,
    kWglNamePrefixLength,
    kWglVoidWord,
    "WGL_",
    "GL_",
    "quorvigen-probe",
    "wglext.h",
    &probeEmitter,
    &wglProbeTexts,
};

// quorvi's own form of the companion: the same texts but for the banner and
// the lookup of the queries, which gives a function pointer, as ISO C wants
// for the conversion to a query's type.
const VariantProfile wglPrefixedProbeProfile = [] {
    VariantProfile profile = wglProbeProfile;
    profile.bannerText = QUORVI_WGL_BANNER("quorvi");
    profile.sourceFrameOpen = QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN("saldrin_", "saldrin", "saldrin_probe.h");
    profile.sourceFrameClose = QUORVI_PROBE_SOURCE_FRAME_CLOSE("saldrin_", SALDRIN_WGL_CONTEXT_READER("saldrin_lookup"));
    profile.pointerPrefix = "saldrin_";
    return profile;
}();
