// quorvigen on the registry's own headers, where they are available.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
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

// Which headers get the generated-layout warning: every header of today's
// layout, once a run, and no classic one. The classic headers' only warning is
// glGetStringi's (v85); a wanted list that names their blocks adds none.
TEST(RealGlHeaderLayout, OnlyGeneratedHeadersAreReported)
{
    expectLayoutWarningWhereDue(QUORVIGEN, glProfile,
                                {{headerPath("glext-v34"), false},
                                 {headerPath("glext-v85"), false},
                                 {headerPath("glext-modern"), true},
                                 {"/usr/include/GL/glext.h", true},
                                 {"/usr/share/mingw-w64/include/GL/glext.h", true}},
                                "GL_ARB_vertex_buffer_object\nGL_EXT_framebuffer_object\n",
                                "quorvigen: warning: skipped entry point glGetStringi in GL_VERSION_3_0: ");
}

}  // namespace
