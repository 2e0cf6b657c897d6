// Whole conversions in the process: hostile and cut input still gives the
// classic layout, and converting it again changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "classic_layout_check.h"
#include "conversion.h"

namespace {

// Binary mode keeps the bytes as stored. A file that can't be opened gives an empty text, which
// the caller's size check catches.
std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The layout problem of text's conversion, or "" when it is classic and
// converting it again gives it unchanged and without warnings.
std::string problemOf(std::string_view text)
{
    std::string out;
    Conversion conversion = convertHeader(text, {}, OutputKind::Classic, [&](std::string_view piece) {
        out += piece;
        return true;
    });
    // The layout is judged by the dialect the conversion itself reports, so one function serves
    // both GL and WGL headers.
    std::string problem = classicLayoutProblem(out, *conversion.dialect);
    if (!problem.empty())
        return problem;
    std::vector<std::string> warnings;
    // Warnings count only for the second conversion. The first may well warn, as its input can be
    // cut or damaged, but its output should leave nothing to warn about.
    if (convertedText(out, {}, OutputKind::Classic, &warnings) != out || !warnings.empty())
        return "converting the output again changed it or warned";
    return "";
}

// A string literal with its NUL bytes, without the final one.
template <std::size_t N>
std::string bytes(const char (&literal)[N])
{
    // N counts the final NUL, hence N - 1. Building the string from a plain pointer would stop at
    // the first NUL inside the literal.
    return std::string(literal, N - 1);
}

TEST(Conversion, InputCutAtEveryByteStillGivesTheClassicLayout)
{
    for (const char* name : {"todays_glext.h", "todays_wglext.h", "todays_gles.h"}) {
        std::string text = fixture(name);
        // Without this a missing fixture would pass, because only the empty text would be
        // converted.
        ASSERT_GT(text.size(), 1000u) << name;
        // The bound is inclusive, so both the empty text and the whole file are tried. Each step
        // converts twice, which makes the cost grow with the square of the fixture's size.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            std::string problem = problemOf(std::string_view(text).substr(0, cut));
            ASSERT_EQ(problem, "") << name << " cut after " << cut << " bytes";
        }
    }
}

// Several headers into one output: a block name or an entry point that an
// earlier header wrote is left out, with a warning.
TEST(Conversion, LaterHeadersLeaveOutWhatEarlierOnesWrote)
{
    // Builds a block with one matching typedef and prototype, or with no entry point when
    // entryPoint is empty.
    auto block = [](const std::string& name, const std::string& entryPoint) {
        std::string text = "#ifndef " + name + "\n#define " + name + " 1\n";
        if (!entryPoint.empty())
            text += "typedef void (APIENTRYP " + pointerTypeName(entryPoint) + ") (GLint x);\n"
                    "GLAPI void APIENTRY " + entryPoint + " (GLint x);\n";
        return text + "#endif\n";
    };
    std::string out;
    OutputSink sink = [&](std::string_view piece) {
        out += piece;
        return true;
    };
    const NameSet skip;
    Converter converter(skip, OutputKind::List, sink);
    converter.add(block("GL_X", "glF") + block("GL_Y", ""));
    // GL_X is dropped as a whole, so glG never appears. GL_Z is a new name and stays, but its only
    // entry glF was already written, which leaves it with 0. GL_W is new in both and counts 1.
    converter.add(block("GL_X", "glG") + block("GL_Z", "glF") + block("GL_W", "glH"));
    const Conversion& conversion = converter.finish();
    EXPECT_EQ(out, "GL_X 1\nGL_Y 0\nGL_Z 0\nGL_W 1\n");
    EXPECT_EQ(conversion.warnings, (std::vector<std::string>{"GL_X left out: an earlier header has this block",
                                                             "GL_Z: glF left out: already written in GL_X"}));
}

TEST(Conversion, StrayBytesHugeLinesAndDeepNesting)
{
    const std::string open = "#ifndef GL_A\n#define GL_A 1\n";
    // One statement with 200001 parameters, the last of them y, followed by the matching
    // prototype.
    std::string longList = "typedef void (APIENTRYP PFNGLAPROC) (";
    for (int i = 0; i < 200000; ++i)
        longList += "GLint x" + std::to_string(i) + ", ";
    longList += "GLint y);\nGLAPI void APIENTRY glA (GLint y);\n";
    // A matching pair under 100000 open conditionals, which are closed again afterwards. A reader
    // that recursed for each level would risk running out of stack here.
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "#ifdef X\n";
    nested += "GLAPI void APIENTRY glA (GLint x);\ntypedef void (APIENTRYP PFNGLAPROC) (GLint x);\n";
    for (int i = 0; i < 100000; ++i)
        nested += "#endif\n";
    // The cases with NUL bytes go through bytes, since a plain literal would be cut at the first
    // NUL. The last case has its own damaged guard and so doesn't start with open.
    const std::string cases[] = {
        open + longList + "#endif\n",
        open + nested + "#endif\n",
        open + bytes("GLAPI \0\xff void APIENTRY glA (GLint x);\x80\n") + "#endif\n",
        open + "/* " + std::string(1 << 20, 'x') + "\n#endif\n",
        open + std::string(1 << 20, '/') + "\n" + std::string(1 << 20, '{') + "\n#endif\n",
        open + "typedef void (APIENTRYP PFNGLAPROC) ((((((((GLint x);\n#endif\n",
        open + "GLAPI void APIENTRY glA (GLint x,\n" + std::string(1 << 20, '\n') + "#endif\n",
        bytes("\0#ifndef GL_A\n#define GL_A 1\n\xff#endif"),
    };
    // Only the first 80 characters are shown on failure, because several cases are larger than a
    // megabyte.
    for (const std::string& text : cases)
        EXPECT_EQ(problemOf(text), "") << text.substr(0, 80);
    std::vector<std::string> warnings;
    // An empty block also has the classic layout, so problemOf would not notice a lost entry. The
    // count of 1 shows that the entry with the huge parameter list was kept.
    std::string list = convertedText(open + longList + "#endif\n", {}, OutputKind::List, &warnings);
    EXPECT_EQ(list, "GL_A 1\n");
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
