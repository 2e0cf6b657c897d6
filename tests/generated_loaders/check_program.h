// The C check programs of double/: built against generated files natively
// and with mingw-w64 (run under wine), each prints what it checked and its
// verdict, which the tests read.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

struct Platform {
    const char* name;
    const char* compiler;  // empty when it was not found at configure time
    // Linux has no windows.h, and its real SDL.h takes WIN32 for Windows; the
    // doubles define SDL_GL_GetProcAddress themselves, so the minimal SDL.h
    // serves on both platforms.
    const char* options;
    const char* programSuffix;
    const char* wine;  // runs the program; nullptr for a native one, empty when not found
    int abortStatus;   // what a program that called abort() ends with
};

// glibc's abort() raises SIGABRT; msvcrt's exits with status 3.
inline const Platform kPlatforms[] = {
    {"native", C_COMPILER, "-DWIN32 -I'" MINIMAL_WINDOWS_DIR "'", "", nullptr, 128 + 6},
    {"mingw_under_wine", MINGW_GCC, "", ".exe", WINE, 3},
};

void PrintTo(const Platform& platform, std::ostream* out);

struct Outcome {
    int status;  // the exit status, or 128 + the signal that ended it
    std::string output;
};

// Runs a shell line, its output and errors together in log.
Outcome runShell(const std::string& line, const std::string& log);

class CheckProgramTest : public ::testing::TestWithParam<Platform> {
protected:
    // Skips a platform whose compiler or wine is not there.
    void SetUp() override;

    // Builds folder/name from the C sources, with folder and double/ on the
    // include path.
    void buildProgram(const std::string& folder, const std::string& name, const std::vector<std::string>& sources);

    Outcome run(const std::string& argument);

    std::string program;
};

// The name of a test instance: the platform's.
std::string platformName(const ::testing::TestParamInfo<Platform>& info);
