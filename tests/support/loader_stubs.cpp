/*
 * Reads a generated loader, header and source, line by line with regular expressions, and gathers
 * what it finds in one LoaderText. Header lines give the declared pointers; source lines give
 * stubs and definitions, and a stub's body is read by a helper that hands back the index where it
 * stopped. The patterns follow the exact layout, tabs included, so a stub-like line of another
 * shape is kept as unread or stray instead of being dropped.
 */
#include "loader_stubs.h"

#include <regex>

#include "program_run.h"

std::vector<std::string> forwardedArguments(const std::string& text)
{
    std::vector<std::string> arguments;
    // Without this, a blank list would come out as one empty argument instead of none.
    if (text.find_first_not_of(" \t") == std::string::npos)
        return arguments;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string argument = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = argument.find_first_not_of(" \t");
        const std::size_t last = argument.find_last_not_of(" \t");
        // An empty piece stays as "", so "a, , b" gives three entries and a lost argument still
        // shows in its place.
        arguments.push_back(first == std::string::npos ? "" : argument.substr(first, last - first + 1));
        if (comma == std::string::npos)
            return arguments;
        start = comma + 1;
    }
}

namespace {

// Reads the body lines of one stub, from its "{" to its "}".
std::size_t readBody(const std::vector<std::string>& all, std::size_t i, Stub& stub)
{
    static const std::regex local(R"(^\t(\S+) proc;$)");
    // The pattern holds a quote right after a parenthesis, which would end a plain raw string,
    // hence the re delimiter.
    static const std::regex lookup(R"re(^\tproc = \((\S+)\)_GetProcAddress\("([^"]*)"\);$)re");
    static const std::regex assignment(R"(^\t(\w+) = proc;$)");
    static const std::regex forward(R"(^\t(return )?(\w+)\((.*)\);$)");
    for (; i < all.size() && all[i] != "}"; ++i) {
        std::smatch match;
        const std::string& line = all[i];
        // The assertion has the shape of a call, so it is passed over before the forward pattern
        // could take it for one.
        if (line == "{" || line == "\tassert(proc != NULL);")
            continue;
        if (std::regex_match(line, match, local)) {
            stub.localType = match[1];
        } else if (std::regex_match(line, match, lookup)) {
            stub.castType = match[1];
            stub.lookedUp = match[2];
        } else if (std::regex_match(line, match, assignment)) {
            stub.assigned = match[1];
        } else if (std::regex_match(line, match, forward)) {
            stub.returns = match[1].matched;
            stub.called = match[2];
            stub.arguments = forwardedArguments(match[3]);
        } else {
            stub.strayLines.push_back(line);
        }
    }
    return i;
}

void readSource(const std::string& source, LoaderText& loader)
{
    static const std::regex blockComment(R"(^/\* (W?GL_\w+) \*/$)");
    // The word boundary keeps GL_APIENTRY whole: there is none between its underscore and
    // APIENTRY, so "GL_" cannot end up in the return type.
    static const std::regex stubStart(R"(^static (.*?) ?\b(?:APIENTRY|GL_APIENTRY|WINAPI) (\w+)\((.*)\)$)");
    static const std::regex definition(R"(^(\S+) (\w+) = (\w+);$)");
    const std::vector<std::string> all = linesOf(source);
    std::string block;
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::smatch match;
        const std::string& line = all[i];
        if (std::regex_match(line, match, blockComment)) {
            block = match[1];
        } else if (line.rfind("static ", 0) == 0) {
            if (!std::regex_match(line, match, stubStart)) {
                loader.unreadLines.push_back(line);
                continue;
            }
            Stub stub;
            stub.block = block;
            stub.line = line;
            stub.returnType = canonicalType(match[1]);
            stub.function = match[2];
            stub.parameters = parameterList(match[3]);
            // The index moves to the stub's closing brace, so its body lines are not read a second
            // time by this loop.
            i = readBody(all, i + 1, stub);
            loader.stubs.push_back(stub);
        } else if (std::regex_match(line, match, definition)) {
            loader.definitions.push_back({match[1], match[2], match[3]});
        }
    }
}

void readHeader(const std::string& header, LoaderText& loader)
{
    static const std::regex declaration(R"(^extern (\S+) (\S+);$)");
    for (const std::string& line : linesOf(header)) {
        std::smatch match;
        if (std::regex_match(line, match, declaration))
            loader.declarations.push_back({match[1], match[2], ""});
        else if (line.rfind("extern ", 0) == 0 && line != "extern \"C\" {")
            loader.unreadLines.push_back(line);
    }
}

}  // namespace

LoaderText readLoader(const std::string& generatedHeader, const std::string& generatedSource)
{
    LoaderText loader;
    readHeader(generatedHeader, loader);
    readSource(generatedSource, loader);
    return loader;
}
