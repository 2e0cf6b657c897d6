/*
 * Gives each loader command its own block prefix, the other command's name and prefix for
 * comparison, and two generators, loader before probe, each pairing a profile with the scan and
 * reset functions of one scanner namespace.
 */
#include "variant_table.h"

#include "gl_probe_profile.h"
#include "gl_profile.h"
#include "quorvigen-probe_scanner.h"
#include "quorvigen_scanner.h"
#include "saldringen-probe_scanner.h"
#include "saldringen_scanner.h"
#include "wgl_probe_profile.h"
#include "wgl_profile.h"

const Variant kGlVariant = {
    "gl", "GL_", "wgl", "WGL_", "glext.h",
    {&glProfile, quorvigen_scanner::scanHeader, quorvigen_scanner::resetScanner},
    {&glProbeProfile, quorvigen_probe_scanner::scanHeader, quorvigen_probe_scanner::resetScanner},
};

const Variant kWglVariant = {
    "wgl", "WGL_", "gl", "GL_", "wglext.h",
    {&wglProfile, saldringen_scanner::scanHeader, saldringen_scanner::resetScanner},
    {&wglProbeProfile, saldringen_probe_scanner::scanHeader, saldringen_probe_scanner::resetScanner},
};
