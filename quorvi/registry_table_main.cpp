// quorvi-registry-table: reads the Khronos registry's gl.xml and writes
// registry_table.cpp, the registry table compiled into quorvi.
// scripts/derive-registry-table runs it; the tests run it again and compare
// its output with the checked-in file.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "registry.h"
#include "whole_text.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;  // gl.xml unread or not a registry, or the output unwritten
constexpr int kUsage = 64;

constexpr const char* kUsageText = "usage: quorvi-registry-table [-o FILE] GL_XML\n";
constexpr const char* kHelpText =
    "Reads the Khronos registry's gl.xml and writes the C++ source of the registry\n"
    "table compiled into quorvi (quorvi/registry_table.cpp) to standard output.\n"
    "\n"
    "  -o FILE   write it to FILE instead\n"
    "  --help    show this text\n"
    "\n"
    "Exit status: 0 done, 1 gl.xml not read or the output not written, 64 usage.\n";

// The longest run of table text in one literal: short source lines, and far
// from any compiler's limit on a literal's length.
constexpr std::size_t kLiteralWidth = 100;

// As quorvi reads a --registry file.
bool readFile(const std::string& path, WholeText& text)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    const bool fine = file && readWholeText(file, text);
    const int error = errno;
    if (file)
        std::fclose(file);
    errno = error;
    return fine;
}

// One line of the table as adjacent literals, broken before a space. The
// table holds identifiers, marks and spaces only, so nothing needs escaping.
void appendLiterals(std::string& source, std::string_view line)
{
    while (!line.empty()) {
        std::size_t take = line.size();
        if (take > kLiteralWidth) {
            const std::size_t space = line.rfind(' ', kLiteralWidth);
            take = space == std::string_view::npos || space == 0 ? line.find(' ', 1) : space;
            take = std::min(take, line.size());
        }
        source += "    \"";
        source += line.substr(0, take);
        line.remove_prefix(take);
        source += line.empty() ? "\\n\"\n" : "\"\n";
    }
}

std::string tableSource(const std::string& table)
{
    std::string source =
        "// Generated from the Khronos registry's gl.xml by scripts/derive-registry-table\n"
        "// (quorvi-registry-table). Do not edit it by hand: run the script again.\n"
        "// One line per block, as registry_table_text.cpp reads it.\n"
        "\n"
        "#include \"registry_table.h\"\n"
        "\n"
        "namespace {\n"
        "\n"
        "const char kTable[] =\n";
    if (table.empty())
        source += "    \"\"\n";
    for (std::size_t begin = 0; begin < table.size();) {
        const std::size_t end = table.find('\n', begin);
        appendLiterals(source, std::string_view(table).substr(begin, end - begin));
        begin = end + 1;
    }
    source.insert(source.size() - 1, ";");
    source +=
        "\n"
        "}  // namespace\n"
        "\n"
        "std::string_view builtInRegistryTable()\n"
        "{\n"
        "    return std::string_view(kTable, sizeof kTable - 1);\n"
        "}\n";
    return source;
}

bool writeOutput(const std::string& path, const std::string& text)
{
    std::FILE* file = path.empty() ? stdout : std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool fine = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    fine = (file == stdout ? std::fflush(file) == 0 : std::fclose(file) == 0) && fine;
    return fine;
}

int failed(const std::string& message)
{
    std::fprintf(stderr, "quorvi-registry-table: %s\n", message.c_str());
    return kFailed;
}

int usage(const std::string& problem)
{
    std::fprintf(stderr, "quorvi-registry-table: %s\n%s", problem.c_str(), kUsageText);
    return kUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::printf("%s\n%s", kUsageText, kHelpText);
            return std::fflush(stdout) == 0 ? kDone : kFailed;
        }
        if (argument == "-o") {
            if (++i == argc)
                return usage("-o needs a file name");
            output = argv[i];
        } else if (!argument.empty() && argument[0] == '-') {
            return usage("unknown option " + argument);
        } else if (!input.empty()) {
            return usage("one gl.xml only, not also " + argument);
        } else {
            input = argument;
        }
    }
    if (input.empty())
        return usage("no gl.xml given");

    WholeText xml;
    errno = 0;
    if (!readFile(input, xml))
        return failed("cannot read " + input + ": " + (errno ? std::strerror(errno) : "read error"));
    Registry registry;
    std::string error;
    if (!readRegistryXml(xml.view(), registry, error))
        return failed(input + ": " + error);
    if (!writeOutput(output, tableSource(registryTableText(registry))))
        return failed("cannot write " + (output.empty() ? std::string("standard output") : output) + ": " +
                      std::strerror(errno));
    return kDone;
}
