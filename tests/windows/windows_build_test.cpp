// The Windows build against the Linux build: the same inputs through both, and
// every file the .exe writes must be the Linux file with each "\n" stored as
// CR LF. The inputs are those where the two platforms' line-end handling
// could part: msvcrt's text mode on Windows, the program's own reader on Linux;
// and quorvigen-es and quorvigen-es-probe on the system's GL ES headers,
// converted as a GL ES loader is made.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "program_run.h"
#include "real_header_checks.h"
#include "text_difference.h"

namespace fs = std::filesystem;

namespace {

// Both builds of one program and the two files it writes. linux and windows are paths that come in
// as string macros at compile time. headerFile and sourceFile are looked up in the folder of a
// run, so they must match the names the program itself gives its output.
struct Program {
    const char* linux;
    const char* windows;
    const char* headerFile;
    const char* sourceFile;
    const char* includedAs;  // the name the loader includes its header by
};

// These live at namespace scope because RealHeader and the loops below hold pointers to them.
const Program kQuorvigen{LINUX_QUORVIGEN, WINDOWS_QUORVIGEN, "quorvi.h", "quorvi.c", "GL/glext.h"};
const Program kSaldringen{LINUX_SALDRINGEN, WINDOWS_SALDRINGEN, "saldrin.h", "saldrin.c", "GL/wglext.h"};
const Program kQuorvigenEs{LINUX_QUORVIGEN_ES, WINDOWS_QUORVIGEN_ES, "quorvi_es.h", "quorvi_es.c", "GLES2/gl2ext.h"};
const Program kQuorvigenEsProbe{LINUX_QUORVIGEN_ES_PROBE, WINDOWS_QUORVIGEN_ES_PROBE, "quorvi_es_probe.h",
                                "quorvi_es_probe.c", "quorvi_es.h"};

// What one run is fed. Without a wantedList no extspec.txt is written at all, which the tests
// label "every block"; an empty string would write an empty file instead.
struct Input {
    std::string standardInput;
    std::optional<std::string> wantedList;
    bool throughPipe = false;  // else standard input is the redirected file
};

// What one run left behind. A status of -1 means that no normal exit was seen, and an unset header
// or source means that the file was not there.
struct Result {
    int status = -1;
    std::string errors;
    std::optional<std::string> header;
    std::optional<std::string> source;
};

// Keeps a file that was not written (nullopt) apart from one written empty (an empty string).
std::optional<std::string> fileIn(const std::string& dir, const char* name)
{
    const std::string path = dir + "/" + name;
    return fs::is_regular_file(path) ? std::optional<std::string>(readFile(path)) : std::nullopt;
}

Result run(const std::string& command, const Program& program, const Input& input)
{
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/stdin", input.standardInput);
    if (input.wantedList)
        writeFile(dir + "/extspec.txt", *input.wantedList);
    // A shell reports the status of the last command in a pipe, so raw carries the program's
    // status and not cat's. The "2> stderr" added below binds to that last command as well.
    const std::string redirected = input.throughPipe ? "cat stdin | " + command : command + " < stdin";
    const int raw = std::system(("cd '" + dir + "' && " + redirected + " 2> stderr").c_str());
    // WEXITSTATUS has a meaning only after a normal exit. The -1 for other endings cannot be
    // mistaken for an exit code, since those run from 0 to 255.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir + "/stderr"), fileIn(dir, program.headerFile),
            fileIn(dir, program.sourceFile)};
}

// Puts a CR before every LF, whatever stands in front of it. Text that already has CR LF therefore
// becomes CR CR LF, which one of the cases below relies on. A lone CR passes through unchanged.
std::string storedAsCrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// A file that is absent stays absent, so a missing Linux file is never turned into an empty
// expected text.
std::optional<std::string> storedAsCrLf(const std::optional<std::string>& text)
{
    return text ? std::optional<std::string>(storedAsCrLf(*text)) : std::nullopt;
}

// Runs both builds and expects the same status, the same messages, and the
// Windows files equal to the Linux files stored with CR LF.
void expectSameAsLinux(const Program& program, const Input& input, const std::string& what)
{
    const Result linux = run("'" + std::string(program.linux) + "'", program, input);
    const Result windows = run(programCommand(program.windows), program, input);
    EXPECT_EQ(windows.status, linux.status) << what;
    // The .exe writes its messages with CR LF too, so the Linux messages get the same conversion
    // as the files.
    EXPECT_EQ(windows.errors, storedAsCrLf(linux.errors)) << what;
    // Without this, a run in which neither build writes a file could pass for agreement.
    EXPECT_TRUE(linux.header && linux.source) << what << ": the Linux build wrote no files";
    EXPECT_TRUE(sameFile(windows.header, storedAsCrLf(linux.header))) << what << ": " << program.headerFile;
    EXPECT_TRUE(sameFile(windows.source, storedAsCrLf(linux.source))) << what << ": " << program.sourceFile;
}

// Makes one extension block: "A" gives the guard GL_A, the prototype glA and the typedef
// PFNGLAPROC. parameters goes into the typedef alone, while the prototype keeps its fixed (GLint),
// so odd bytes in parameters appear in one place.
std::string glBlock(const std::string& name, const std::string& parameters)
{
    return "#ifndef GL_" + name + "\n#define GL_" + name + " 1\n#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void APIENTRY gl" +
           name + " (GLint);\n#endif /* GL_GLEXT_PROTOTYPES */\ntypedef void (APIENTRYP PFNGL" + name + "PROC) (" +
           parameters + ");\n#endif\n";
}

// The WGL counterpart, in which parameters again reaches only the typedef.
std::string wglBlock(const std::string& name, const std::string& parameters)
{
    return "#ifndef WGL_" + name + "\n#define WGL_" + name + " 1\n#ifdef WGL_WGLEXT_PROTOTYPES\nextern BOOL WINAPI wgl" +
           name + " (HDC);\n#endif /* WGL_WGLEXT_PROTOTYPES */\ntypedef BOOL (WINAPI * PFNWGL" + name + "PROC) (" +
           parameters + ");\n#endif\n";
}

// A parameter list over many CR LF lines after before, padded so that a CR
// falls on the last byte of each of the first four 4096-byte blocks of the
// whole input: a buffer boundary between CR and LF for msvcrt, which reads
// 4096 bytes at a time. (The Linux reader's first read ends elsewhere; its
// own case is in quorvigen_test.cpp.)
std::string crLfAcrossBufferEdges(const std::string& before)
{
    constexpr std::size_t kBlock = 4096;
    std::string text = before + "GLint a";
    for (std::size_t edge = kBlock; edge <= 4 * kBlock; edge += kBlock) {
        // One parameter adds 12 characters plus the digits of the offset, at most 17 for offsets
        // below 16384, so the margin of 20 keeps the text from running past edge - 1. The offset
        // also makes each name unique, because the text only grows.
        while (text.size() + 20 < edge - 1)
            text += ",\r\n  GLint p" + std::to_string(text.size());
        // Spaces fill the text up to index edge - 1, where the CR goes; for the first edge the CR
        // is byte 4095 and the LF byte 4096. The subtraction is unsigned, so before has to be
        // short enough to end ahead of the first edge.
        text += std::string(edge - 1 - text.size(), ' ');
        text += "\r\n";
    }
    return text + "  GLint z";
}

// An Input without throughPipe, because the loop below tries each case both ways.
struct Case {
    const char* what;
    std::string standardInput;
    std::optional<std::string> wantedList;
};

TEST(WindowsBuild, TextModeInputsGiveTheLinuxOutput)
{
    const std::string a = glBlock("A", "GLint x");
    const std::string b = glBlock("B", "GLint y");
    const std::string header = "/* a header */\n" + a + b;
    // Ends just inside the typedef's open parenthesis, so that crLfAcrossBufferEdges can grow the
    // parameter list. The case itself adds the closing parenthesis and the #endif.
    const std::string lead = "#ifndef GL_L\n#define GL_L 1\n#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void APIENTRY glL (GLint);"
                             "\n#endif /* GL_GLEXT_PROTOTYPES */\ntypedef void (APIENTRYP PFNGLLPROC) (";
    // Text mode drops the CR of a CR LF, keeps a lone CR and takes Ctrl-Z (0x1A) as the end of the
    // input. The NUL case gives the length 7 (five letters, the NUL, x), since a string made from
    // the bare literal would stop at the NUL. GL_C and GL_X are in no block of header, so those
    // lists also ask for a name that is absent.
    const Case cases[] = {
        {"LF line ends", header, std::nullopt},
        {"CR LF line ends", storedAsCrLf(header), std::nullopt},
        {"a lone CR is kept", glBlock("A", "GLint\rx") + b, std::nullopt},
        {"CR CR LF reads as CR LF", storedAsCrLf(glBlock("A", "GLint x,\r\n  GLint y")), std::nullopt},
        {"a CR before the end of the input is kept", a + "\r", std::nullopt},
        {"a Ctrl-Z in the middle ends the input", a + "\x1A" + b, std::nullopt},
        {"a CR just before a Ctrl-Z is kept", glBlock("A", "GLint x\r\x1A") + b, std::nullopt},
        {"a Ctrl-Z inside a CR LF", a + "\r\x1A\n" + b, std::nullopt},
        {"a NUL byte is an ordinary character", glBlock("A", std::string("GLint\0x", 7)) + b, std::nullopt},
        {"CR LF split across buffer edges", crLfAcrossBufferEdges(lead) + ");\n#endif\n", std::nullopt},
        {"extspec.txt with CR LF line ends", header, "GL_B\r\nGL_C\r\n"},
        {"extspec.txt with a lone CR between names", header, "GL_X\rGL_A"},
        {"extspec.txt cut by a Ctrl-Z", header, "GL_B\r\n\x1AGL_A\r\n"},
    };
    for (const Case& c : cases) {
        // A pipe may hand over its bytes in other portions than a file does, which can move the
        // places where a buffer ends.
        for (bool pipe : {false, true}) {
            const std::string what = std::string(c.what) + (pipe ? ", through a pipe" : ", from a file");
            expectSameAsLinux(kQuorvigen, {c.standardInput, c.wantedList, pipe}, what);
        }
    }
}

TEST(WindowsBuild, SaldringenReadsTheSameWay)
{
    // Block B stands behind the Ctrl-Z, yet the list in the first run asks for it by name.
    const std::string header = wglBlock("A", "HDC hDC,\r\n  int\rx") + "\x1A" + wglBlock("B", "HDC hDC");
    expectSameAsLinux(kSaldringen, {header, "WGL_A\r\nWGL_B\r\n", false}, "CR LF, a lone CR and a Ctrl-Z");
    expectSameAsLinux(kSaldringen, {header, std::nullopt, true}, "the same through a pipe");
}

TEST(WindowsBuild, FailuresGiveTheSameStatusAndMessage)
{
    for (const Program* program : {&kQuorvigen, &kSaldringen}) {
        const std::string dir = makeScratchDirectory();
        // A folder named extspec.txt makes the name exist while it cannot be read as a file.
        fs::create_directory(dir + "/extspec.txt");
        const std::string command = "cd '" + dir + "' && " + programCommand(program->windows) + " < /dev/null 2> stderr";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 1) << program->windows;
        // The message is expected to name the program without ".exe", so the name is taken from
        // the Linux path.
        const std::string name = fs::path(program->linux).filename().string();
        EXPECT_EQ(readFile(dir + "/stderr"),
                  name + ": cannot read extspec.txt: " + kFolderInTheWayReason + "\r\n");
        EXPECT_FALSE(fs::exists(dir + "/" + program->headerFile)) << "nothing is written";
    }
}

const std::string kEsCore = "/usr/include/GLES3/gl32.h";
const std::string kEsExtensions = "/usr/include/GLES2/gl2ext.h";
// The list has CR LF line ends for both builds. GL_ES_VERSION_3_0 is the newer of its two
// versions, so the generated loader header has to include GLES3/gl3.h.
const char* const kEsWanted = "GL_ES_VERSION_2_0\r\nGL_ES_VERSION_3_0\r\nGL_OES_mapbuffer\r\nGL_KHR_debug\r\n";

bool haveEsHeaders()
{
    return fs::is_regular_file(kEsCore) && fs::is_regular_file(kEsExtensions);
}

// The path as a Windows program under wine sees it: wine's drive Z: is /.
std::string windowsPath(const std::string& path)
{
    std::string out = "Z:" + path;
    for (char& c : out)
        if (c == '/')
            c = '\\';
    return out;
}

TEST(WindowsBuild, QuorvigenEsAndItsProbeGiveTheLinuxOutputOfTheSystemEsHeaders)
{
    if (!haveEsHeaders())
        GTEST_SKIP() << "no GL ES headers in /usr/include (Debian: libgles-dev)";
    const std::string dir = makeScratchDirectory();
    // The Linux converter alone makes the input here, so both builds of a generator read one and
    // the same text.
    const std::string convert = "'" LINUX_CLASSIC "' " + kEsCore + " " + kEsExtensions + " -o '" + dir + "/classic.h'";
    ASSERT_EQ(std::system(convert.c_str()), 0) << convert;
    const std::string classic = readFile(dir + "/classic.h");
    for (const Program* program : {&kQuorvigenEs, &kQuorvigenEsProbe}) {
        expectSameAsLinux(*program, {classic, std::nullopt, false}, "every block");
        expectSameAsLinux(*program, {classic, std::string(kEsWanted), true}, kEsWanted);
        expectSameAsLinux(*program, {storedAsCrLf(classic), std::string(kEsWanted), false},
                          "the converted headers with CR LF line ends");
    }
}

// quorvi-classic.exe of both headers piped into quorvigen-es.exe, against the
// same pipe of the Linux programs.
TEST(WindowsBuild, QuorvigenEsPipeOfTheExeFilesGivesTheLinuxOutput)
{
    if (!haveEsHeaders())
        GTEST_SKIP() << "no GL ES headers in /usr/include (Debian: libgles-dev)";
    const std::string dir = makeScratchDirectory();
    const std::string linuxPipe = "'" LINUX_CLASSIC "' " + kEsCore + " " + kEsExtensions + " | '" LINUX_QUORVIGEN_ES "'";
    // The single quotes keep the shell from taking the backslashes of the Windows paths as
    // escapes.
    const std::string windowsPipe = programCommand(WINDOWS_CLASSIC) + " '" + windowsPath(kEsCore) + "' '" +
                                    windowsPath(kEsExtensions) + "' | " + programCommand(WINDOWS_QUORVIGEN_ES);
    // Both pipes write files of the same names, so each gets a folder and an extspec.txt of its
    // own.
    for (const char* folder : {"linux", "windows"}) {
        fs::create_directory(dir + "/" + folder);
        writeFile(dir + "/" + folder + "/extspec.txt", kEsWanted);
        // folder is a char pointer; the std::string makes == compare the text and not the
        // addresses.
        const std::string pipe = folder == std::string("linux") ? linuxPipe : windowsPipe;
        // The status and the stderr file are those of the last program in the pipe, the generator.
        ASSERT_EQ(std::system(("cd '" + dir + "/" + folder + "' && " + pipe + " 2> stderr").c_str()), 0) << pipe;
        EXPECT_EQ(readFile(dir + "/" + folder + "/stderr"), "") << folder;
    }
    const std::string linuxHeader = readFile(dir + "/linux/quorvi_es.h");
    // These two checks look at the content itself, which a comparison of the two outputs cannot
    // do: gl3.h follows from GL_ES_VERSION_3_0, and glMapBufferOES from GL_OES_mapbuffer.
    EXPECT_NE(linuxHeader.find("#include <GLES3/gl3.h>\n#include <GLES2/gl2ext.h>\n"), std::string::npos);
    EXPECT_NE(linuxHeader.find("extern PFNGLMAPBUFFEROESPROC glMapBufferOES;\n"), std::string::npos);
    for (const char* name : {"quorvi_es.h", "quorvi_es.c"})
        EXPECT_TRUE(sameText(readFile(dir + "/windows/" + name), storedAsCrLf(readFile(dir + "/linux/" + name)))) << name;
}

struct RealHeader {
    const char* name;
    const Program* program;
    const char* wantedList;
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const RealHeader& header, std::ostream* out)
{
    *out << header.name;
}

class RealHeaderThroughBothBuilds : public ::testing::TestWithParam<RealHeader> {};

TEST_P(RealHeaderThroughBothBuilds, GivesTheLinuxOutput)
{
    const RealHeader& param = GetParam();
    // The parameter's name is the file name without ".h".
    const std::string path = std::string(SHARED_HEADERS) + "/" + param.name + ".h";
    if (!fs::exists(path))
        GTEST_SKIP() << path << " is not there: the registry headers are optional";
    const std::string header = readFile(path);
    // Three runs per header: all blocks, a short wanted list, and the same list with the header
    // itself in CR LF.
    expectSameAsLinux(*param.program, {header, std::nullopt, false}, "every block");
    expectSameAsLinux(*param.program, {header, std::string(param.wantedList), false}, param.wantedList);
    expectSameAsLinux(*param.program, {storedAsCrLf(header), std::string(param.wantedList), false},
                      "the header with CR LF line ends");
}

const char* const kGlWanted = "GL_EXT_framebuffer_object\r\nGL_ARB_vertex_buffer_object\r\n";
const char* const kWglWanted = "WGL_ARB_pixel_format\r\nWGL_ARB_pbuffer\r\n";

INSTANTIATE_TEST_SUITE_P(Registry, RealHeaderThroughBothBuilds,
                         ::testing::Values(RealHeader{"glext-v34", &kQuorvigen, kGlWanted},
                                           RealHeader{"glext-v85", &kQuorvigen, kGlWanted},
                                           RealHeader{"glext-modern", &kQuorvigen, kGlWanted},
                                           RealHeader{"wglext-v17", &kSaldringen, kWglWanted},
                                           RealHeader{"wglext-v25", &kSaldringen, kWglWanted},
                                           RealHeader{"wglext-modern", &kSaldringen, kWglWanted}),
                         [](const auto& info) {
                             // GoogleTest does not accept a hyphen in the name of a parameterised
                             // test, so "glext-v34" becomes "glext_v34".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

}  // namespace
