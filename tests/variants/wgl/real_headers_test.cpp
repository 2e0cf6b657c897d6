// saldringen on the registry's own headers, where they are available.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "program_run.h"
#include "real_header_checks.h"
#include "wgl_profile.h"

namespace fs = std::filesystem;

namespace {

class RealWglHeader : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        path = std::string(SHARED_HEADERS) + "/" + GetParam() + ".h";
        if (!fs::exists(path))
            GTEST_SKIP() << path << " is not there: the registry headers are optional";
        header = readFile(path);
    }
    std::string path;
    std::string header;
};

std::string testName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

TEST_P(RealWglHeader, OutputIsConsistentWithTheHeader)
{
    expectConsistentOutput(SALDRINGEN, wglProfile, header, std::nullopt, {});
    expectConsistentOutput(SALDRINGEN, wglProfile, header, "WGL_ARB_pixel_format\nWGL_ARB_pbuffer\n", {});
}

INSTANTIATE_TEST_SUITE_P(Registry, RealWglHeader, ::testing::Values("wglext-v17", "wglext-v25"), testName);

// The modern layout has no "extern" before its prototypes and puts its
// typedefs first, so nothing of it is captured: the run still succeeds and
// gives the comment of every block.
TEST(RealWglModernHeader, YieldsOnlyBlockComments)
{
    const std::string path = std::string(SHARED_HEADERS) + "/wglext-modern.h";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not there: the registry headers are optional";
    const std::string header = readFile(path);
    ProgramRun run = runProgram(SALDRINGEN, {header, std::nullopt, ""}, wglProfile);
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string declarations = declarationsOf(run, wglProfile);
    EXPECT_EQ(countLinesStartingWith(declarations, "extern "), 0);
    EXPECT_EQ(countLinesStartingWith(declarations, "/* WGL_"), static_cast<int>(blockNames(header, "WGL_").size()));
}

// Which headers get the generated-layout warning: every header of today's
// layout, once a run, and no classic one; the classic ones give no warning at
// all, with every block or with a list that names their blocks.
TEST(RealWglHeaderLayout, OnlyGeneratedHeadersAreReported)
{
    const std::string shared = SHARED_HEADERS;
    expectLayoutWarningWhereDue(SALDRINGEN, wglProfile,
                                {{shared + "/wglext-v17.h", false},
                                 {shared + "/wglext-v25.h", false},
                                 {shared + "/wglext-modern.h", true},
                                 {"/usr/share/mingw-w64/include/GL/wglext.h", true}},
                                "WGL_ARB_pixel_format\nWGL_ARB_pbuffer\n", "");
}

}  // namespace
