#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "variant_profile.h"

// One run of a built generator in a fresh scratch directory.
struct ProgramRun {
    int status = -1;
    std::string errors;                 // standard error
    std::optional<std::string> header;  // the header file, if it was written
    std::optional<std::string> source;  // the source file, if it was written
};

struct ProgramInput {
    std::string standardInput;
    std::optional<std::string> wantedList;  // extspec.txt; none when absent
    std::string arguments;                  // appended to the command line as they stand
};

// Runs program with the input in a new directory under the test's temporary
// folder and collects what it wrote. The directory is left for inspection.
ProgramRun runProgram(const std::string& program, const ProgramInput& input, const VariantProfile& profile);

// The generated bodies: the text between the frames, or nullopt when the file
// does not start and end with its frames.
std::optional<std::string> headerBody(const std::string& header, const VariantProfile& profile);
std::optional<std::string> sourceBody(const std::string& source, const VariantProfile& profile);

// The same, as test expectations: a missing file or frame is a test failure.
std::string declarationsOf(const ProgramRun& run, const VariantProfile& profile);
std::string definitionsOf(const ProgramRun& run, const VariantProfile& profile);

// The lines of text without their line feeds; a final line feed ends the last line.
std::vector<std::string> linesOf(const std::string& text);

// The shell words that start program. The native tests run it directly; the
// Windows build's tests are compiled with WINE_COMMAND and run the .exe under
// wine.
std::string programCommand(const std::string& program);

// A file the program wrote in text mode, as the "\n" text it wrote. On Linux
// that is the file itself. On Windows every "\n" is stored as CR LF, so each
// LF must follow a CR (a test failure otherwise, naming what) and each CR LF
// stands for "\n"; any other CR is the program's own.
std::string writtenText(const std::string& bytes, const std::string& what);

// The reason the C runtime gives when a file of the name is a folder: glibc
// says EISDIR, msvcrt refuses access (EACCES).
extern const char* const kFolderInTheWayReason;

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);
std::string makeScratchDirectory();
