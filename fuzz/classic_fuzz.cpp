// libFuzzer target for quorvi-classic: the input is a header, read as the
// program reads it. Besides the sanitizers' findings it aborts when the
// conversion breaks a property that holds for every input:
//   - the output reads as the classic layout (checked by the tests' own
//     layout check, which does not use the converter's code), each entry
//     point and typedef name once;
//   - --list has one line per block of the output, with its entry count;
//   - CR LF line ends give the same output as LF;
//   - converting the output again changes nothing and warns about nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "classic_layout_check.h"
#include "conversion.h"
#include "declared_functions.h"
#include "whole_text.h"

namespace {

[[noreturn]] void broken(const std::string& property)
{
    std::fprintf(stderr, "property broken: %s\n", property.c_str());
    std::abort();
}

// bytes as the program reads them from a file.
std::string readAsFile(std::string_view bytes)
{
    if (bytes.empty())
        return "";
    WholeText text;
    std::FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    if (file == nullptr || !readWholeText(file, text))
        std::abort();
    std::fclose(file);
    return std::string(text.view());
}

struct Converted {
    const Dialect* dialect;
    std::string text;
    std::vector<std::string> warnings;
};

Converted convert(std::string_view text, OutputKind kind = OutputKind::Classic)
{
    Converted converted;
    Conversion conversion = convertHeader(text, {}, kind, [&](std::string_view piece) {
        converted.text += piece;
        return true;
    });
    converted.dialect = conversion.dialect;
    converted.warnings = std::move(conversion.warnings);
    return converted;
}

// The block names and entry counts of classic text, in --list's form.
std::string listOf(const std::string& classic)
{
    std::string list;
    std::size_t pos = 0;
    std::string name;
    std::size_t entries = 0;
    bool inSection = false;
    while (pos < classic.size()) {
        std::size_t end = classic.find('\n', pos);
        std::string_view line(classic.data() + pos, end - pos);
        pos = end + 1;
        if (line.substr(0, 8) == "#ifndef ") {
            name = std::string(line.substr(8));
            entries = 0;
        } else if (line.substr(0, 7) == "#ifdef ") {
            inSection = true;
        } else if (line.substr(0, 7) == "#endif ") {
            inSection = false;
        } else if (line == "#endif") {
            list += name + " " + std::to_string(entries) + "\n";
        } else if (inSection) {
            ++entries;
        }
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text = readAsFile(bytes);
    functionsDeclaredIn(text);  // the --skip-declared-in reading, for its crashes

    Converted once = convert(text);
    std::string problem = classicLayoutProblem(once.text, *once.dialect);
    if (!problem.empty())
        broken("classic layout: " + problem);
    if (convert(text, OutputKind::List).text != listOf(once.text))
        broken("--list differs from the blocks written");

    Converted twice = convert(once.text);
    if (twice.text != once.text || !twice.warnings.empty())
        broken("converting the output again changed it or warned");

    std::string lf, crlf;
    for (char c : bytes)
        if (c != '\r')
            lf += c;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    if (convert(readAsFile(lf)).text != convert(readAsFile(crlf)).text)
        broken("CR LF line ends read differently from LF");
    return 0;
}
