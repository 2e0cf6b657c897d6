/*
 * Holds one constant table for each command that writes a loader, and the lookups over those
 * tables. A table joins the texts for messages and version blocks with four generator entries:
 * loader and probe in the generators' form, then the same two in quorvi's own form, which is the
 * default. A table is found by the address of a dialect, or by comparing a name with the block
 * prefixes. The GL ES table also points at helpers here that turn a version into a block name and
 * ask the ES profile about it.
 */
#include "variant_table.h"

#include "es_header_frame.h"
#include "es_prefixed_profile.h"
#include "es_probe_profile.h"
#include "es_profile.h"
#include "egl_probe_profile.h"
#include "egl_profile.h"
#include "glx_probe_profile.h"
#include "glx_profile.h"
#include "gl_prefixed_profile.h"
#include "gl_probe_profile.h"
#include "gl_profile.h"
#include "quorvi-gl_scanner.h"
#include "quorvi-gles_scanner.h"
#include "quorvi-wgl_scanner.h"
#include "quorvigen-es-probe_scanner.h"
#include "quorvigen-es_scanner.h"
#include "quorvigen-egl-probe_scanner.h"
#include "quorvigen-egl_scanner.h"
#include "quorvigen-glx-probe_scanner.h"
#include "quorvigen-glx_scanner.h"
#include "quorvigen-probe_scanner.h"
#include "quorvigen_scanner.h"
#include "saldringen-probe_scanner.h"
#include "saldringen_scanner.h"
#include "wgl_prefixed_profile.h"
#include "wgl_probe_profile.h"
#include "wgl_profile.h"

namespace {

// "3.1" gives "GL_ES_VERSION_3_1". The text is not checked here: "3.1.2" becomes
// "GL_ES_VERSION_3_1_2", and it is left to esVersionOfBlock to know that block or not.
std::string esVersionBlock(std::string_view version)
{
    std::string block = "GL_ES_VERSION_" + std::string(version);
    for (char& c : block)
        c = c == '.' ? '_' : c;
    return block;
}

// The versions that quorvigen-es frames a loader for.
bool isEsVersion(std::string_view version)
{
    // A negative answer stands for an unknown block, so zero counts as a known version.
    return esVersionOfBlock(esVersionBlock(version)) >= 0;
}

// The core header that declares a known version's block.
std::string coreHeaderOf(std::string_view version)
{
    // Call it only for a version that isEsVersion accepts: the result of esVersionOfBlock goes on
    // to esCoreHeader unchecked.
    return std::string(esCoreHeader(esVersionOfBlock(esVersionBlock(version))));
}

}  // namespace

// The values are matched to the fields of Variant by position, so a field added to the struct
// needs its value at the same place in all five tables. 1002 is 1 * 1000 + 2, version 1.2. Both
// probe entries run one scanner and differ in the profile, while the two loaders have a scanner
// each.
const Variant kGlVariant = {
    "gl", &kGlDialect, "GL_", "an extension header such as glext.h",
    "--gl-version", "GL_VERSION_", 1002, "", nullptr, nullptr,
    "",
    {&glProfile, quorvigen_scanner::scanHeader, quorvigen_scanner::resetScanner},
    {&glProbeProfile, quorvigen_probe_scanner::scanHeader, quorvigen_probe_scanner::resetScanner},
    {&glPrefixedProfile, quorvi_gl_scanner::scanHeader, quorvi_gl_scanner::resetScanner},
    {&glPrefixedProbeProfile, quorvigen_probe_scanner::scanHeader, quorvigen_probe_scanner::resetScanner},
};

// With no version option, the block prefix, first version and known versions stay empty or 0, and
// the two function pointers are null, so a caller has to test them before a call.
const Variant kWglVariant = {
    "wgl", &kWglDialect, "WGL_", "an extension header such as wglext.h",
    "", "", 0, "", nullptr, nullptr,
    "",
    {&wglProfile, saldringen_scanner::scanHeader, saldringen_scanner::resetScanner},
    {&wglProbeProfile, saldringen_probe_scanner::scanHeader, saldringen_probe_scanner::resetScanner},
    {&wglPrefixedProfile, quorvi_wgl_scanner::scanHeader, quorvi_wgl_scanner::resetScanner},
    {&wglPrefixedProbeProfile, saldringen_probe_scanner::scanHeader, saldringen_probe_scanner::resetScanner},
};

// The block prefix is the same as GL's, which otherCommandHint has to allow for. The list of
// versions is text for messages; isEsVersion decides, so the two have to be kept in step.
const Variant kEsVariant = {
    "gles", &kEsDialect, "GL_",
    "the OpenGL ES headers, such as GLES3/gl3.h with GLES2/gl2ext.h",
    "--gles-version", "GL_ES_VERSION_", 2000, "2.0, 3.0, 3.1 or 3.2", isEsVersion, coreHeaderOf,
    "; not in these OpenGL ES headers: a desktop OpenGL extension is for quorvi gl",
    {&esProfile, quorvigen_es_scanner::scanHeader, quorvigen_es_scanner::resetScanner},
    {&esProbeProfile, quorvigen_es_probe_scanner::scanHeader, quorvigen_es_probe_scanner::resetScanner},
    {&esPrefixedProfile, quorvi_gles_scanner::scanHeader, quorvi_gles_scanner::resetScanner},
    {&esPrefixedProbeProfile, quorvigen_es_probe_scanner::scanHeader, quorvigen_es_probe_scanner::resetScanner},
};

// The generators' profiles write quorvi's own form already: quorvi's copies
// differ in the banner only, and run the same scanners.
const Variant kEglVariant = {
    "egl", &kEglDialect, "EGL_",
    "an EGL extension header such as EGL/eglext.h (after EGL/egl.h for the EGL versions)",
    "", "EGL_VERSION_", 0, "", nullptr, nullptr,
    "",
    {&eglProfile, quorvigen_egl_scanner::scanHeader, quorvigen_egl_scanner::resetScanner},
    {&eglProbeProfile, quorvigen_egl_probe_scanner::scanHeader, quorvigen_egl_probe_scanner::resetScanner},
    {&eglQuorviProfile, quorvigen_egl_scanner::scanHeader, quorvigen_egl_scanner::resetScanner},
    {&eglQuorviProbeProfile, quorvigen_egl_probe_scanner::scanHeader, quorvigen_egl_probe_scanner::resetScanner},
};

// As with EGL, both forms run the same scanners and differ in the profile. The version block
// prefix is set although no option asks for a version.
const Variant kGlxVariant = {
    "glx", &kGlxDialect, "GLX_", "a GLX extension header such as GL/glxext.h",
    "", "GLX_VERSION_", 0, "", nullptr, nullptr,
    "",
    {&glxProfile, quorvigen_glx_scanner::scanHeader, quorvigen_glx_scanner::resetScanner},
    {&glxProbeProfile, quorvigen_glx_probe_scanner::scanHeader, quorvigen_glx_probe_scanner::resetScanner},
    {&glxQuorviProfile, quorvigen_glx_scanner::scanHeader, quorvigen_glx_scanner::resetScanner},
    {&glxQuorviProbeProfile, quorvigen_glx_probe_scanner::scanHeader, quorvigen_glx_probe_scanner::resetScanner},
};

// A new command has to be added here, in variantReading and in the list inside otherCommandHint,
// which leaves GL ES out.
const Variant* const kVariants[] = {&kGlVariant, &kWglVariant, &kEsVariant, &kEglVariant, &kGlxVariant};
// Counted here because the header declares the array without a bound, so sizeof cannot be applied
// to it elsewhere.
const std::size_t kVariantCount = sizeof kVariants / sizeof kVariants[0];

// Dialects are told apart by address, not by content: pass the k...Dialect object itself, since a
// copy would fall through to kGlVariant.
const Variant& variantReading(const Dialect& dialect)
{
    if (&dialect == &kWglDialect)
        return kWglVariant;
    if (&dialect == &kEglDialect)
        return kEglVariant;
    if (&dialect == &kGlxDialect)
        return kGlxVariant;
    return &dialect == &kEsDialect ? kEsVariant : kGlVariant;
}

std::string otherCommandHint(std::string_view name, const Variant& variant)
{
    // GL ES shares GL's prefix: its names are told by the headers.
    for (const Variant* other : {&kGlVariant, &kWglVariant, &kEglVariant, &kGlxVariant}) {
        const std::string_view prefix = other->blockPrefix;
        // For "EGL_KHR_image" under gl, GL_ is passed over as gl's own, WGL_ does not match and
        // EGL_ does. No prefix in the list begins another, so the order does not matter. Under
        // gles a GL_ name gets no hint, as the prefixes are equal.
        if (prefix != variant.blockPrefix && name.substr(0, prefix.size()) == prefix)
            return "; " + std::string(prefix) + " names are for quorvi " + std::string(other->command);
    }
    return "";
}

bool registryDescribes(const Dialect& dialect)
{
    return &dialect == &kGlDialect || &dialect == &kEsDialect;
}
