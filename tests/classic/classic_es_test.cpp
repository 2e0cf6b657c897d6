// quorvi-classic on GL ES headers: the registry's layout, with its
// GL_APICALL / GL_APIENTRY words and its two prototype switches, becomes the
// GL ES classic layout (docs/generators.md).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "classic_layout_check.h"
#include "classic_run.h"
#include "declaration.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = FIXTURE_DIR;

TEST(ClassicEs, RegistryLayoutBecomesTheEsClassicLayout)
{
    ShellRun run = classic("'" + kFixtures + "/todays_gles.h'");
    ASSERT_EQ(run.status, 0) << run.err;
    // An entry point without its typedef is left out with a warning, and the status stays 0.
    EXPECT_EQ(run.err, "quorvi-classic: warning: GL_OES_mapbuffer: glLonelyOES left out: no typedef PFNGLLONELYOESPROC\n");
    std::string expected = readFile(kFixtures + "/todays_gles_classic.h");
    // Shows the first difference on failure; EXPECT_EQ would print both headers whole.
    EXPECT_TRUE(run.out == expected) << firstDifference(expected, run.out);
    EXPECT_EQ(classicLayoutProblem(run.out, kEsDialect), "");
}

// The entry points of header that have both a prototype and a typedef.
std::vector<std::string> pairedEntryPoints(const std::string& header)
{
    std::vector<std::string> names;
    // Static, so that the pattern is compiled once for all the headers.
    static const std::regex prototype("GL_APIENTRY\\s+(gl\\w+)\\s*\\(");
    for (std::sregex_iterator at(header.begin(), header.end(), prototype), end; at != end; ++at) {
        std::string name = (*at)[1];
        // The name of the pointer type, such as PFNGLLONELYOESPROC for glLonelyOES, has to be
        // followed by ")", as it is in a typedef of a function pointer.
        if (header.find(pointerTypeName(name) + ")") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

TEST(ClassicEs, SystemHeadersLoseNoEntryPoint)
{
    std::size_t checked = 0;
    for (const char* path : {"/usr/include/GLES2/gl2.h", "/usr/include/GLES2/gl2ext.h", "/usr/include/GLES3/gl3.h",
                             "/usr/include/GLES3/gl31.h", "/usr/include/GLES3/gl32.h"}) {
        if (!fs::is_regular_file(path))
            continue;
        ++checked;
        std::string header = readFile(path);
        ShellRun once = classic(std::string("'") + path + "'");
        ASSERT_EQ(once.status, 0) << path;
        EXPECT_EQ(once.err, "") << path;
        EXPECT_EQ(classicLayoutProblem(once.out, kEsDialect), "") << path;
        std::vector<std::string> names = pairedEntryPoints(header);
        // Without this the loop below would pass on an empty list, for instance if the pattern
        // matched nothing.
        EXPECT_GT(names.size(), 50u) << path;
        for (const std::string& name : names)
            EXPECT_NE(once.out.find(" GL_APIENTRY " + name + " ("), std::string::npos) << path << ": " << name;
        // The output goes through the conversion again and must come back byte for byte, without
        // warnings.
        ShellRun twice = classic("", once.out);
        EXPECT_EQ(twice.err, "") << path;
        EXPECT_TRUE(once.out == twice.out) << path << ": " << firstDifference(once.out, twice.out);
    }
    // With no header found nothing was compared, so the test is marked as skipped and not as
    // passed.
    if (checked == 0)
        GTEST_SKIP() << "no GL ES headers in /usr/include";
}

}  // namespace
