// Wanted names that an EGL or GLX header never has: each gets a hint that
// says where it belongs, and the run is as if the name were not wanted. Built
// for the four EGL and GLX programs (GOLDEN_PROGRAM, GOLDEN_PROFILE), with
// HARDENING_BLOCK_PREFIX, HARDENING_SECTION_MACRO, HARDENING_PROTOTYPE_LEAD
// and HARDENING_NAME_PREFIX as the hardening tests have them.
#include <gtest/gtest.h>

#include <string>

#include GOLDEN_PROFILE_HEADER
#include "warning_cases.h"

namespace {

const std::string kBlock = "#ifndef " HARDENING_BLOCK_PREFIX "KHR_x\n#define " HARDENING_BLOCK_PREFIX
                           "KHR_x 1\n#ifdef " HARDENING_SECTION_MACRO "\n" HARDENING_PROTOTYPE_LEAD
                           HARDENING_NAME_PREFIX "X (int v);\n#endif\n"
                           "typedef void ( *PFNX) (int v);\n#endif\n\n";

TEST(WindowSystemNameHints, NamesOfTheOtherHeadersAreWarnedWithWhereTheyBelong)
{
    const std::string program(GOLDEN_PROFILE.programName);
    const std::string prefix(GOLDEN_PROFILE.blockNamePrefix);
    const std::string other(GOLDEN_PROFILE.otherBlockNamePrefix);
    const std::string unfound = program + ": warning: extspec.txt: no block of the header is named ";
    const std::string own = prefix + "KHR_x\n";
    const ProgramInput quiet = {kBlock, own, ""};
    const WarningCase cases[] = {
        {"an OpenGL name", {kBlock, "GL_ARB_sync\n" + own, ""}, quiet,
         unfound + "GL_ARB_sync (GL_ blocks are OpenGL's, for quorvigen)\n"},
        {"a WGL name", {kBlock, "WGL_ARB_pbuffer\n" + own, ""}, quiet,
         unfound + "WGL_ARB_pbuffer (WGL_ blocks are for saldringen)\n"},
        {"the other window system's name", {kBlock, other + "ARB_x\n" + own, ""}, quiet,
         unfound + other + "ARB_x (" + program + " reads " + prefix + " blocks, " + other + " names are for " +
             std::string(GOLDEN_PROFILE.otherProgramName) + ")\n"},
        {"a name without the prefix", {kBlock, "KHR_x\n" + own, ""}, quiet,
         unfound + "KHR_x (" + program + " reads " + prefix + " blocks: give the name with its prefix)\n"},
    };
    for (const WarningCase& c : cases)
        expectWarningAlone(GOLDEN_PROGRAM, GOLDEN_PROFILE, c);
}

}  // namespace
