// saldringen's files differ from quorvigen's in a few fixed lines only.
#include <gtest/gtest.h>

#include <cstdlib>

#include <map>
#include <string>
#include <vector>

#include "program_run.h"
#include "wgl_profile.h"

namespace {

// Checks the fixed texts of the WGL generator, first as sizes and file names held in wglProfile,
// then through a real run. The run test gives SALDRINGEN and QUORVIGEN the same empty input and
// hands each pair of files to expectDifferences. A map from line number to WGL text says where the
// two may part, and a line without an entry must be equal in both. A changed frame text therefore
// needs its size and its map entry changed together.
TEST(WglTexts, FrameSizes)
{
    EXPECT_EQ(wglProfile.headerFrameOpen.size(), 197u);
    EXPECT_EQ(wglProfile.sourceFrameOpen.size(), 148u);
    EXPECT_EQ(wglProfile.headerFrameClose.size(), 38u);
    EXPECT_EQ(wglProfile.sourceFrameClose.size(), 29u);
    EXPECT_EQ(wglProfile.headerFileName, "saldrin.h");
    EXPECT_EQ(wglProfile.sourceFileName, "saldrin.c");
}

// Each file of an empty run, line by line against quorvigen's: only the
// listed lines differ, and they read as given.
void expectDifferences(const std::string& wgl, const std::string& gl, const std::map<int, std::string>& differing)
{
    const std::vector<std::string> wglLines = linesOf(wgl);
    const std::vector<std::string> glLines = linesOf(gl);
    // The counts must agree before the loop, which indexes glLines by the size of wglLines.
    ASSERT_EQ(wglLines.size(), glLines.size());
    for (std::size_t i = 0; i < wglLines.size(); ++i) {
        // The map counts lines from 1, so its key 19 is checked against wglLines[18].
        const int line = static_cast<int>(i + 1);
        auto expected = differing.find(line);
        const std::string& want = expected == differing.end() ? glLines[i] : expected->second;
        EXPECT_EQ(wglLines[i], want) << "line " << line;
    }
}

TEST(WglTexts, EmptyInputGivesTheBareFramesWithTheWglLines)
{
    const ProgramRun wgl = runProgram(SALDRINGEN, {"", std::nullopt, ""}, wglProfile);
    ASSERT_TRUE(wgl.header && wgl.source);
    EXPECT_EQ(linesOf(*wgl.header).size(), 91u);
    EXPECT_EQ(linesOf(*wgl.source).size(), 86u);

    const std::string line19 = "\t- Neither the name of saldrin's copyright owner nor the names of its";
    const std::map<int, std::string> common = {
        {1, "/* This file has been generated automaticaly by saldringen */"},
        {4, "\tsaldrin - WGL OpenGL Extension Loading Library"},
        {19, line19},
    };
    std::map<int, std::string> header = common;
    header[70] = "#ifndef _SALDRIN_H_";
    header[71] = "#define _SALDRIN_H_";
    header[79] = "#include <GL/wglext.h>";
    std::map<int, std::string> source = common;
    source[70] = "#include \"saldrin.h\"";

    const std::string dir = makeScratchDirectory();
    const std::string command = "cd '" + dir + "' && '" QUORVIGEN "' < /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    expectDifferences(*wgl.header, readFile(dir + "/quorvi.h"), header);
    expectDifferences(*wgl.source, readFile(dir + "/quorvi.c"), source);
}

}  // namespace
