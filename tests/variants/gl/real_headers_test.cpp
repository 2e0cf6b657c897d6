// quorvigen on the registry's own headers, where they are available.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "gl_profile.h"
#include "program_run.h"
#include "real_header_checks.h"

namespace fs = std::filesystem;

namespace {

std::string headerPath(const std::string& name)
{
    return std::string(SHARED_HEADERS) + "/" + name + ".h";
}

class RealGlHeader : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        path = headerPath(GetParam());
        if (!fs::exists(path))
            GTEST_SKIP() << path << " is not there: the registry headers are optional";
        header = readFile(path);
    }
    std::string path;
    std::string header;
};

TEST_P(RealGlHeader, OutputIsConsistentWithTheHeader)
{
    // The modern layout writes "const GLubyte *APIENTRY glGetStringi", whose
    // third word, and so the name the generator takes, is "*APIENTRY".
    const std::set<std::string> oddTypes = {"PFN*APIENTRYPROC"};
    expectConsistentOutput(QUORVIGEN, glProfile, header, std::nullopt, oddTypes);
    expectConsistentOutput(QUORVIGEN, glProfile, header, "GL_EXT_framebuffer_object\nGL_ARB_vertex_buffer_object\n",
                           oddTypes);
}

INSTANTIATE_TEST_SUITE_P(Registry, RealGlHeader, ::testing::Values("glext-v34", "glext-v85", "glext-modern"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Mesa's GL/gl.h declares the entry points of these blocks as functions, so a
// pointer variable of the same name cannot be declared beside it. The loader
// compiled on Linux leaves them out; on Windows, whose gl.h stops at 1.1,
// nothing needs to be left out.
const std::set<std::string> kDeclaredBySystemGlH = {
    "GL_VERSION_1_2", "GL_VERSION_1_2_DEPRECATED", "GL_VERSION_1_3", "GL_VERSION_1_3_DEPRECATED",
    "GL_ARB_imaging", "GL_ARB_imaging_DEPRECATED", "GL_ARB_multitexture", "GL_ATI_blend_equation_separate",
};

class CompiledGlLoader : public RealGlHeader {};

TEST_P(CompiledGlLoader, CompilesAsCAndCxxWithoutWarnings)
{
    if (!fs::exists("/usr/include/GL/gl.h"))
        GTEST_SKIP() << "no system GL/gl.h (Debian: libgl-dev)";
    std::string wanted;
    for (const std::string& name : blockNames(header, "GL_"))
        if (kDeclaredBySystemGlH.count(name) == 0)
            wanted += name + "\n";
    ProgramRun run = runProgram(QUORVIGEN, {header, wanted, ""}, glProfile);
    ASSERT_EQ(run.status, 0) << run.errors;

    const std::string include = includeFolderWith(path, "GL/glext.h");
    writeFile(include + "/quorvi.h", *run.header);
    writeFile(include + "/quorvi.c", *run.source);
    EXPECT_EQ(compileQuietly(C_COMPILER, include + "/quorvi.c", "-std=c99 -I'" + include + "'"), "");
    EXPECT_EQ(compileQuietly(CXX_COMPILER, include + "/quorvi.c", "-x c++ -std=c++17 -I'" + include + "'"), "");
}

INSTANTIATE_TEST_SUITE_P(Registry, CompiledGlLoader, ::testing::Values("glext-v34", "glext-v85"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
