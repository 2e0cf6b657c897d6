/*
 * Turns one argument list into an exit status. Skip files and headers are read whole and the
 * headers checked to be of one kind before the output is opened, so bad input leaves an existing
 * output file as it was. The converter then hands its text piece by piece to a sink that writes to
 * the output, and the first failure is kept there until the end. Warnings wait until the output is
 * closed, go to standard error and leave the status alone.
 */
#include "classic_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "command_line.h"
#include "conversion.h"
#include "declared_functions.h"
#include "header_dialect.h"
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

bool readInput(const std::optional<std::string>& path, WholeText& text)
{
    std::FILE* file = path ? std::fopen(path->c_str(), "r") : stdin;
    bool ok = file != nullptr && readWholeText(file, text);
    // Saved before fclose and report, as either may change errno and the message would then give
    // the wrong reason.
    int error = errno;
    if (path && file != nullptr)
        std::fclose(file);
    if (!ok)
        report("cannot read " + (path ? *path : std::string("standard input")) + ": " + std::strerror(error));
    return ok;
}

// The output: standard output or a file, made only when it is first needed.
struct Output {
    std::optional<std::string> path;  // none or "-": standard output
    std::FILE* file = nullptr;
    int error = 0;

    bool toFile() const { return path && *path != "-"; }
    std::string name() const { return toFile() ? *path : std::string("standard output"); }

    bool open()
    {
        // "w" empties an existing file at once, so a path that is also an input must have been
        // read before this call.
        file = toFile() ? std::fopen(path->c_str(), "w") : stdout;
        error = file == nullptr ? errno : 0;
        return file != nullptr;
    }

    bool write(std::string_view text)
    {
        if (std::fwrite(text.data(), 1, text.size(), file) == text.size())
            return true;
        error = errno;
        return false;
    }

    // Flushes and closes, so that a full disk or a closed pipe is seen.
    bool close(bool ok)
    {
        // With ok false an earlier write has already set error, so neither step here may overwrite
        // it. The file is closed in either case, standard output too, so nothing can be written
        // through it afterwards.
        if (ok && std::fflush(file) != 0) {
            ok = false;
            error = errno;
        }
        if (std::fclose(file) != 0 && ok) {
            ok = false;
            error = errno;
        }
        file = nullptr;
        return ok;
    }
};

int cannotWrite(const Output& output)
{
    report("cannot write " + output.name() + ": " + std::strerror(output.error));
    return kCannotWrite;
}

int writeWhole(const std::optional<std::string>& path, const std::string& text)
{
    Output output{path};
    // close takes the result of write, so the file is closed even when the write failed.
    if (!output.open() || !output.close(output.write(text)))
        return cannotWrite(output);
    return 0;
}

bool isStandardInput(const std::string& name)
{
    return name == "-";
}

// The headers to read, in order: standard input when none is named.
std::vector<std::string> headerNames(const std::vector<std::string>& inputs)
{
    return inputs.empty() ? std::vector<std::string>{"-"} : inputs;
}

std::string displayName(const std::string& name)
{
    return isStandardInput(name) ? "standard input" : name;
}

// Whether the headers are of one kind (GL, GL ES or WGL); problem says which
// two are not.
bool sameKind(const std::vector<std::string>& names, const std::vector<WholeText>& headers, std::string& problem)
{
    HeaderDialect first;
    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        HeaderDialect kind = headerDialect(headers[i].view());
        if (!dialectsAgree(first, kind)) {
            problem = displayName(names[firstIndex]) + " is " + kindWithArticle(*first.dialect) + " header and " +
                      displayName(names[i]) + " " + kindWithArticle(*kind.dialect) +
                      " one: the headers of one call must be of one kind";
            return false;
        }
        // The header compared against is the first of known dialect, until a sure one replaces an
        // unsure one. With kinds none, unsure and sure that agree, firstIndex goes 0, 1, 2, and a
        // fourth header that disagrees is reported against the third.
        if (first.dialect == nullptr || (!first.sure && kind.sure)) {
            first = kind;
            firstIndex = i;
        }
    }
    return true;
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
        return writeWhole(std::nullopt, std::string(kUsageLine) + "\n" + kHelpText);
    if (options->version)
        return writeWhole(std::nullopt, std::string("quorvi-classic ") + QUORVI_VERSION + "\n");

    NameSet skip;
    for (const std::string& path : options->skipFiles) {
        WholeText text;
        if (!readInput(path, text))
            return kCannotRead;
        // The names of all skip files join in one set, so a function declared in two of them
        // counts once.
        NameSet declared = functionsDeclaredIn(text.view());
        skip.insert(declared.begin(), declared.end());
    }
    std::vector<std::string> names = headerNames(options->inputs);
    std::vector<WholeText> headers(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!readInput(isStandardInput(names[i]) ? std::nullopt : std::optional<std::string>(names[i]), headers[i]))
            return kCannotRead;
    if (headers.size() > 1 && !sameKind(names, headers, problem)) {
        report(problem);
        std::fputs(kUsageLine, stderr);
        return kUsage;
    }

    // All input is read: only now is the output file made.
    Output output{options->output};
    if (!output.open())
        return cannotWrite(output);
    // The sink holds output by reference, so output must stay open until finish has returned. A
    // false result tells the converter that a write failed.
    OutputSink sink = [&](std::string_view piece) { return output.write(piece); };
    Converter converter(skip, options->list ? OutputKind::List : OutputKind::Classic, sink);
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // The converter gathers the warnings of all headers in one list. The count before add
        // marks where this header's begin: with 2 before and 5 after, entries 2 to 4 are its own
        // and get its name when there are several headers.
        std::size_t before = converter.conversion().warnings.size();
        converter.add(headers[i].view());
        const std::vector<std::string>& all = converter.conversion().warnings;
        for (std::size_t w = before; w < all.size(); ++w)
            warnings.push_back(headers.size() > 1 ? displayName(names[i]) + ": " + all[w] : all[w]);
    }
    // finish runs first, as the argument of close, so text it still sends to the sink meets an
    // open file.
    bool written = output.close(!converter.finish().stopped);
    for (const std::string& warning : warnings)
        report("warning: " + warning);
    return written ? 0 : cannotWrite(output);
}
