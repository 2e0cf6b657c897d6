#include "classic_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "classic_writer.h"
#include "command_line.h"
#include "conversion.h"
#include "declared_functions.h"
#include "message_text.h"
#include "whole_text.h"

#ifndef QUORVI_VERSION
#define QUORVI_VERSION "unknown"
#endif

namespace {

constexpr int kCannotWrite = 1;
constexpr int kCannotRead = 2;
constexpr int kUsage = 64;

void report(const std::string& message)
{
    std::string line = "quorvi-classic: " + printable(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

bool readInput(const std::optional<std::string>& path, std::string& text)
{
    std::FILE* file = path ? std::fopen(path->c_str(), "r") : stdin;
    bool ok = file != nullptr && readWholeText(file, text);
    int error = errno;
    if (path && file != nullptr)
        std::fclose(file);
    if (!ok)
        report("cannot read " + (path ? *path : std::string("standard input")) + ": " + std::strerror(error));
    return ok;
}

// Writes text to path (standard output when absent) and closes it, so that
// a full disk or a closed pipe is seen.
int writeOutput(const std::optional<std::string>& path, const std::string& text)
{
    bool toFile = path && *path != "-";
    std::FILE* file = toFile ? std::fopen(path->c_str(), "w") : stdout;
    bool ok = file != nullptr;
    ok = ok && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = ok && std::fflush(file) == 0;
    int error = errno;
    if (file != nullptr && std::fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok)
        return 0;
    report("cannot write " + (toFile ? *path : std::string("standard output")) + ": " + std::strerror(error));
    return kCannotWrite;
}

}  // namespace

int runClassic(const std::vector<std::string>& arguments)
{
    std::string problem;
    std::optional<Options> options = parseCommandLine(arguments, problem);
    if (!options) {
        report(problem);
        std::fputs(kUsageLine, stderr);
        return kUsage;
    }
    if (options->help)
        return writeOutput(std::nullopt, std::string(kUsageLine) + "\n" + kHelpText);
    if (options->version)
        return writeOutput(std::nullopt, std::string("quorvi-classic ") + QUORVI_VERSION + "\n");

    NameSet skip;
    for (const std::string& path : options->skipFiles) {
        std::string text;
        if (!readInput(path, text))
            return kCannotRead;
        NameSet declared = functionsDeclaredIn(text);
        skip.insert(declared.begin(), declared.end());
    }
    std::string header;
    if (!readInput(options->input, header))
        return kCannotRead;

    Conversion conversion = convertHeader(header, skip);
    for (const std::string& warning : conversion.warnings)
        report("warning: " + warning);
    std::string out = options->list ? blockListText(conversion.blocks)
                                    : classicText(*conversion.dialect, conversion.blocks);
    return writeOutput(options->output, out);
}
