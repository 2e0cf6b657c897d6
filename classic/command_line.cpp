/*
 * Turns the argument list into an Options value in one pass from left to right, or gives nullopt
 * and a message in problem. takeValue handles the two options that carry a value and may move the
 * loop's index past that value. File names are stored as given, without opening them. --help and
 * --version only set a flag, so a mistake later in the list still fails the whole call.
 */
#include "command_line.h"

#include <algorithm>

const char* const kUsageLine = "usage: quorvi-classic [-o FILE] [--skip-declared-in FILE]... [--list] [HEADER]...\n";

// The option names are spelled out again in parseCommandLine, so a new option has to be added in
// both places.
const char* const kHelpText =
    "Writes a GL, GL ES or WGL extension header in the classic layout that\n"
    "quorvigen and saldringen read. HEADER may be in today's layout or in the\n"
    "classic one; it is standard input when absent or \"-\". Several HEADERs, all\n"
    "of one kind, are written one after another as one header.\n"
    "\n"
    "  -o FILE                  write to FILE instead of standard output (\"-\")\n"
    "  --skip-declared-in FILE  leave out the entry points that FILE declares as\n"
    "                           functions (for example the system's GL/gl.h);\n"
    "                           may be given more than once\n"
    "  --list                   print each block's name and number of entry points\n"
    "  --help                   print this text\n"
    "  --version                print the version\n";

namespace {

// The value of an option at arguments[i]: "--name=VALUE" or "--name VALUE".
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
               std::string& value, bool& matched, std::string& problem)
{
    const std::string& argument = arguments[i];
    matched = false;
    if (argument == name) {
        matched = true;
        if (i + 1 == arguments.size()) {
            problem = name + " needs a file name";
            return false;
        }
        // Moves the caller's index, or the loop would take the value for a HEADER. Whatever
        // follows is accepted: "-o --list" stores "--list" as the output.
        value = arguments[++i];
        return true;
    }
    // Only long names take the "=" form; "-o=x" matches nothing and ends as an unknown option.
    // With "--skip-declared-in=a.h", the comparison covers the name and its "=", and the value is
    // "a.h".
    if (name.size() > 2 && argument.compare(0, name.size() + 1, name + "=") == 0) {
        matched = true;
        value = argument.substr(name.size() + 1);
        return true;
    }
    // No match is still success: matched stays false and the caller tries the next option.
    return true;
}

}  // namespace

std::optional<Options> parseCommandLine(const std::vector<std::string>& arguments, std::string& problem)
{
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string value;
        bool matched = false;
        // A lone "-" has size 1 and so falls through to the inputs, as do an empty argument and
        // everything after "--".
        if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            if (argument == "--") {
                optionsEnded = true;
                continue;
            }
            if (argument == "--help") {
                options.help = true;
                continue;
            }
            if (argument == "--version") {
                options.version = true;
                continue;
            }
            if (argument == "--list") {
                options.list = true;
                continue;
            }
            if (!takeValue(arguments, i, "-o", value, matched, problem))
                return std::nullopt;
            if (matched) {
                if (options.output) {
                    problem = "-o given twice";
                    return std::nullopt;
                }
                options.output = value;
                continue;
            }
            if (!takeValue(arguments, i, "--skip-declared-in", value, matched, problem))
                return std::nullopt;
            if (matched) {
                options.skipFiles.push_back(value);
                continue;
            }
            problem = "unknown option " + argument;
            return std::nullopt;
        }
        if (argument == "-" && std::find(options.inputs.begin(), options.inputs.end(), "-") != options.inputs.end()) {
            problem = "standard input (-) given twice";
            return std::nullopt;
        }
        options.inputs.push_back(argument);
    }
    // takeValue lets an empty value through in the separate form, so it is refused here, once the
    // loop has reported any other error.
    if (options.output && options.output->empty()) {
        problem = "-o needs a file name";
        return std::nullopt;
    }
    return options;
}
