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

std::string readFile(const std::string& path);
void writeFile(const std::string& path, std::string_view bytes);
std::string makeScratchDirectory();
