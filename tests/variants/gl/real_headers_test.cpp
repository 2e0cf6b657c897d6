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
    struct Header {
        std::string path;
        bool generated;
    };
    const Header headers[] = {{headerPath("glext-v34"), false}, {headerPath("glext-v85"), false},
                              {headerPath("glext-modern"), true}, {"/usr/include/GL/glext.h", true},
                              {"/usr/share/mingw-w64/include/GL/glext.h", true}};
    const std::string layoutWarning = "the header seems to be in the generated layout";
    int checked = 0;
    for (const Header& h : headers) {
        if (!fs::exists(h.path)) {
            std::cout << "not checked, absent: " << h.path << "\n";
            continue;
        }
        ++checked;
        const std::string header = readFile(h.path);
        for (const char* wanted : {"", "GL_ARB_vertex_buffer_object\nGL_EXT_framebuffer_object\n"}) {
            const ProgramRun run = runProgram(QUORVIGEN, {header, std::string(wanted), ""}, glProfile);
            EXPECT_EQ(run.status, 0) << h.path;
            std::size_t warnings = 0;
            for (const std::string& line : linesOf(run.errors)) {
                if (line.find(layoutWarning) != std::string::npos)
                    ++warnings;
                else
                    EXPECT_EQ(line.find("skipped entry point glGetStringi in GL_VERSION_3_0: "), 20u) << h.path << ": " << line;
            }
            EXPECT_EQ(warnings, h.generated ? 1u : 0u) << h.path << ", wanted: " << wanted << "\n" << run.errors;
        }
    }
    if (checked == 0)
        GTEST_SKIP() << "none of the headers is there";
}

}  // namespace
