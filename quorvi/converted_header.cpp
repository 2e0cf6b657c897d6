#include "converted_header.h"

#include "conversion.h"

namespace {

// The blocks of the classic text that classic_writer.cpp writes: a block
// starts with "#ifndef NAME" and "#define NAME 1", and its prototype section
// holds one line per entry point, each starting with the lead word. Read back
// from the text, as a second conversion for the listing took as long as the
// first.
std::vector<HeaderBlock> blocksOfClassicText(std::string_view text, const Dialect& dialect)
{
    const std::string blockStart = "#ifndef " + std::string(dialect.blockPrefix);
    const std::string entryStart = std::string(dialect.leadWord) + " ";
    std::vector<HeaderBlock> blocks;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        if (line.compare(0, blockStart.size(), blockStart) == 0)
            blocks.push_back({std::string(line.substr(8)), 0});
        else if (!blocks.empty() && line.compare(0, entryStart.size(), entryStart) == 0)
            ++blocks.back().entryPoints;
        begin = end + 1;
    }
    return blocks;
}

}  // namespace

const HeaderBlock* ConvertedHeader::find(std::string_view name) const
{
    for (const HeaderBlock& block : blocks) {
        if (block.name == name)
            return &block;
    }
    return nullptr;
}

std::size_t ConvertedHeader::entryPoints() const
{
    std::size_t total = 0;
    for (const HeaderBlock& block : blocks)
        total += block.entryPoints;
    return total;
}

namespace {

// The headers through one converter; the output, piece by piece, to out.
void convertAll(const std::vector<NamedText>& headers, const NameSet& skip, OutputKind kind, std::string& out,
                ConvertedHeader& header)
{
    OutputSink sink = [&](std::string_view piece) {
        out += piece;
        return true;
    };
    Converter converter(skip, kind, sink);
    bool sawEs = false;
    for (const NamedText& named : headers) {
        const std::size_t before = converter.conversion().warnings.size();
        converter.add(named.text);
        const std::vector<std::string>& warnings = converter.conversion().warnings;
        for (std::size_t i = before; i < warnings.size(); ++i)
            header.warnings.push_back(headers.size() > 1 ? named.name + ": " + warnings[i] : warnings[i]);
        sawEs = sawEs || converter.conversion().dialect == &kEsDialect;
    }
    const Dialect* last = converter.finish().dialect;
    // A header without a prototype that reads right cannot tell GL from GL
    // ES: the headers are GL ES ones as soon as one of them is.
    header.dialect = sawEs ? &kEsDialect : last;
}

}  // namespace

ConvertedHeader convertForGeneration(const std::vector<NamedText>& headers, const NameSet& skip)
{
    ConvertedHeader header;
    convertAll(headers, skip, OutputKind::Classic, header.classicText, header);
    header.blocks = blocksOfClassicText(header.classicText, *header.dialect);
    return header;
}

ConvertedHeader convertForGeneration(std::string_view text, const NameSet& skip)
{
    return convertForGeneration({{"", text}}, skip);
}
