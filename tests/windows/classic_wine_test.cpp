// quorvi-classic.exe under wine gives the Linux build's output and
// messages, with each "\n" written as CR LF, on CR LF input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "program_run.h"

namespace {

// Runs the Linux and the Windows classic program on one and the same CR LF header and compares
// their outputs and messages. The Windows results pass through writtenText first, while the Linux
// ones are compared as they are.
std::string withCrLf(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(WindowsClassic, GivesTheLinuxOutput)
{
    std::vector<std::string> headers = {std::string(FIXTURE_DIR) + "/todays_glext.h",
                                        std::string(FIXTURE_DIR) + "/todays_wglext.h"};
    std::string modern = std::string(SHARED_HEADERS) + "/glext-modern.h";
    // The modern header joins in only when it is there; the two fixture headers are tested in each
    // run.
    if (std::filesystem::is_regular_file(modern))
        headers.push_back(modern);
    for (const std::string& header : headers) {
        std::string dir = makeScratchDirectory();
        writeFile(dir + "/in.h", withCrLf(readFile(header)));
        std::string linuxRun = "cd '" + dir + "' && '" LINUX_CLASSIC "' -o linux.h in.h 2> linux.err";
        std::string windowsRun = "cd '" + dir + "' && " + programCommand(WINDOWS_CLASSIC) + " -o windows.h in.h 2> windows.err";
        ASSERT_EQ(std::system(linuxRun.c_str()), 0) << header;
        ASSERT_EQ(std::system(windowsRun.c_str()), 0) << header;
        std::string expected = readFile(dir + "/linux.h");
        // Two empty outputs would compare as equal, so the reference must have some length.
        EXPECT_GT(expected.size(), 500u) << header;
        // A comparison inside EXPECT_TRUE keeps a mismatch from printing both whole files.
        EXPECT_TRUE(writtenText(readFile(dir + "/windows.h"), "windows.h") == expected) << header << ": outputs differ";
        EXPECT_EQ(writtenText(readFile(dir + "/windows.err"), "standard error"), readFile(dir + "/linux.err")) << header;
    }
}

}  // namespace
