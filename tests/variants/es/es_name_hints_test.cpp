// Wanted names that no GL ES header has: each gets a hint that says where it
// belongs, and the run is as if the name were not wanted. Built for
// quorvigen-es and for its probe companion (GOLDEN_PROGRAM, GOLDEN_PROFILE).
#include <gtest/gtest.h>

#include <string>

#include GOLDEN_PROFILE_HEADER
#include "warning_cases.h"

namespace {

const std::string kMapBuffer =
    "#ifndef GL_OES_mapbuffer\n#define GL_OES_mapbuffer 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
    "GL_APICALL GLboolean GL_APIENTRY glUnmapBufferOES (GLenum target);\n#endif /* GL_GLEXT_PROTOTYPES */\n"
    "typedef GLboolean (GL_APIENTRYP PFNGLUNMAPBUFFEROESPROC) (GLenum target);\n#endif\n\n";

TEST(EsNameHints, DesktopAndPrefixlessNamesAreWarnedWithWhereTheyBelong)
{
    const std::string program(GOLDEN_PROFILE.programName);
    const std::string unfound = program + ": warning: extspec.txt: no block of the header is named ";
    const ProgramInput quiet = {kMapBuffer, "GL_OES_mapbuffer\n", ""};
    const WarningCase cases[] = {
        {"a desktop version block", {kMapBuffer, "GL_VERSION_3_0\nGL_OES_mapbuffer\n", ""}, quiet,
         unfound + "GL_VERSION_3_0 (GL_VERSION_ blocks are desktop OpenGL's, for quorvigen: GL ES has "
                   "GL_ES_VERSION_M_N)\n"},
        {"a desktop ARB extension", {kMapBuffer, "GL_ARB_debug_output\nGL_OES_mapbuffer\n", ""}, quiet,
         unfound + "GL_ARB_debug_output (GL_ARB_ extensions are desktop OpenGL's, for quorvigen)\n"},
        {"a name without the prefix", {kMapBuffer, "OES_mapbuffer\nGL_OES_mapbuffer\n", ""}, quiet,
         unfound + "OES_mapbuffer (" + program + " reads GL_ blocks: give the name with its prefix)\n"},
        {"an unknown GL ES name, no hint", {kMapBuffer, "GL_OES_vertex_half_float\nGL_OES_mapbuffer\n", ""}, quiet,
         unfound + "GL_OES_vertex_half_float\n"},
    };
    for (const WarningCase& c : cases)
        expectWarningAlone(GOLDEN_PROGRAM, GOLDEN_PROFILE, c);
}

}  // namespace
