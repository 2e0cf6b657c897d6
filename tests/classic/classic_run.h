#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs of the built quorvi-classic and of the generators on its output, for
// the end-to-end tests.

struct ShellRun {
    int status = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs command (shell words; "{}" stands for the quoted program) in dir
// with standard input from the file "stdin" there, which holds input.
ShellRun runIn(const std::string& dir, const std::string& program, const std::string& command,
               const std::string& input);

// quorvi-classic with arguments, input on standard input, in a new scratch folder.
ShellRun classic(const std::string& arguments, const std::string& input = "");

// What a generator wrote for a header (no wanted list: every block).
struct Generated {
    int status = -1;
    std::string errors;
    std::vector<std::string> blocks;                            // the "/* NAME */" comments, in order
    std::vector<std::pair<std::string, std::string>> stubs;     // entry point, stub text
    std::vector<std::pair<std::string, std::string>> declarations;
    std::vector<std::pair<std::string, std::string>> pointers;
};

// Runs quorvigen (wgl false) or saldringen on header text.
Generated generate(bool wgl, const std::string& header);

// The stub of name, or "" when there is none.
std::string stubOf(const Generated& generated, const std::string& name);

// A short account of where two texts first differ: sizes, and the first
// differing line with its neighbours.
std::string firstDifference(const std::string& expected, const std::string& actual);

// The registry header of that name from QUORVI_SHARED_HEADERS, or nullopt.
std::optional<std::string> sharedHeader(const std::string& name);
