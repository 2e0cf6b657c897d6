#include "converted_header.h"

#include <cstdlib>

#include "conversion.h"

namespace {

// The blocks of quorvi-classic's listing: "NAME COUNT" lines.
std::vector<HeaderBlock> blocksOf(const std::string& listing)
{
    std::vector<HeaderBlock> blocks;
    std::size_t begin = 0;
    while (begin < listing.size()) {
        std::size_t end = listing.find('\n', begin);
        if (end == std::string::npos)
            end = listing.size();
        std::string_view line(listing.data() + begin, end - begin);
        std::size_t blank = line.rfind(' ');
        if (blank != std::string_view::npos) {
            HeaderBlock block{std::string(line.substr(0, blank)), 0};
            block.entryPoints = std::strtoul(std::string(line.substr(blank + 1)).c_str(), nullptr, 10);
            blocks.push_back(std::move(block));
        }
        begin = end + 1;
    }
    return blocks;
}

void addListing(ConvertedHeader& header, std::string_view text, const NameSet& skip)
{
    header.listing = convertedText(text, skip, OutputKind::List);
    header.blocks = blocksOf(header.listing);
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

ConvertedHeader convertForGeneration(std::string_view text, const NameSet& skip)
{
    ConvertedHeader header;
    Conversion conversion = convertHeader(text, skip, OutputKind::Classic, [&](std::string_view piece) {
        header.classicText += piece;
        return true;
    });
    header.dialect = conversion.dialect;
    header.warnings = std::move(conversion.warnings);
    addListing(header, text, skip);
    return header;
}

ConvertedHeader listBlocks(std::string_view text)
{
    ConvertedHeader header;
    Conversion conversion = convertHeader(text, NameSet(), OutputKind::List, [&](std::string_view piece) {
        header.listing += piece;
        return true;
    });
    header.dialect = conversion.dialect;
    header.warnings = std::move(conversion.warnings);
    header.blocks = blocksOf(header.listing);
    return header;
}
