#pragma once

#include <optional>
#include <string>
#include <vector>

// quorvi-classic [-o FILE] [--skip-declared-in FILE]... [--list] [HEADER]...
struct Options {
    bool help = false;
    bool version = false;
    bool list = false;
    std::optional<std::string> output;    // standard output when absent
    std::vector<std::string> skipFiles;   // --skip-declared-in, in order
    std::vector<std::string> inputs;      // in order, "-" for standard input; none: standard input
};

// The options, or the reason for a usage error in problem.
std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& problem);

extern const char* const kUsageLine;
extern const char* const kHelpText;
