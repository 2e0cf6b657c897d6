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

}  // namespace
