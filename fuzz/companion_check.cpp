#include "companion_check.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The lines of a text, one at a time; the line feeds are dropped.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool next(std::string_view& line)
    {
        if (at_ >= text_.size())
            return false;
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        line = text_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }

    // The next line, or a line no generated text has when there is none.
    std::string_view take()
    {
        std::string_view line;
        return next(line) ? line : std::string_view("\n");
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool startsWith(std::string_view text, std::string_view lead)
{
    return text.substr(0, lead.size()) == lead;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// text with lead and tail taken off, when it has both, apart.
bool strip(std::string_view text, std::string_view lead, std::string_view tail, std::string_view& middle)
{
    if (text.size() < lead.size() + tail.size() || !startsWith(text, lead) || !endsWith(text, tail))
        return false;
    middle = text.substr(lead.size(), text.size() - lead.size() - tail.size());
    return true;
}

struct Entry {
    std::string_view block;
    std::string_view name;
    std::string_view signature;  // the stub's first line
};

// "/* NAME */" lines: the loader's block comments and the companion's.
bool blockComment(std::string_view line, std::string_view& block)
{
    return strip(line, "/* ", " */", block);
}

// The body of a loader stub after its "{": the lookup of the entry point,
// which names it, and the forwarding call. False when it does not read so.
bool readLoaderStubBody(Lines& lines, std::string_view& name)
{
    std::string_view type;
    if (!strip(lines.take(), "\t", " proc;", type))
        return false;
    const std::string lookupLead = "\tproc = (" + std::string(type) + ")_GetProcAddress(\"";
    if (!strip(lines.take(), lookupLead, "\");", name) || lines.take() != "\tassert(proc != NULL);")
        return false;
    const std::string_view assignment = lines.take();
    std::string_view assigned;
    if (!strip(assignment, "\t", " = proc;", assigned) || assigned != name)
        return false;
    const std::string_view call = lines.take();
    return startsWith(call, "\t") && endsWith(call, ";") && lines.take() == "}";
}

// The loader's block comments from its header, and its stubs from its source
// with the block whose comment they follow (empty before the first).
bool readLoader(std::string_view header, std::string_view source, std::vector<std::string_view>& blocks,
                std::vector<Entry>& stubs)
{
    Lines headerLines(header);
    std::string_view line;
    std::string_view block;
    while (headerLines.next(line)) {
        if (blockComment(line, block))
            blocks.push_back(block);
    }
    Lines sourceLines(source);
    block = {};
    while (sourceLines.next(line)) {
        std::string_view name;
        if (blockComment(line, name)) {
            block = name;
        } else if (startsWith(line, "static ")) {
            if (sourceLines.take() != "{" || !readLoaderStubBody(sourceLines, name))
                return false;
            stubs.push_back({block, name, line});
        }
    }
    return true;
}

// A lack function's assignment, with the blocks whose flags guard it: an
// entry point that other blocks offer too goes to its missing stub only
// while none of them is offered.
struct LackAssignment {
    std::string_view block;
    std::string_view name;
    std::vector<std::string_view> guards;
};

struct Companion {
    std::vector<std::string_view> headerFlags;
    std::vector<std::string_view> blocks;
    std::vector<Entry> missingStubs;
    std::vector<LackAssignment> lackAssignments;
};

void readCompanionHeader(std::string_view header, const CompanionNames& names, Companion& companion)
{
    const std::string lead = "extern int " + std::string(names.upperPrefix);
    Lines lines(header);
    std::string_view line;
    std::string_view block;
    while (lines.next(line)) {
        if (strip(line, lead, ";", block))
            companion.headerFlags.push_back(block);
    }
}

// A missing stub's body after its "{": its parameters cast to void, the
// handler's call, which names it, and a return.
bool readMissingStubBody(Lines& lines, std::string_view block, const CompanionNames& names, std::string_view& name)
{
    const std::string lead = "\t" + std::string(names.lowerPrefix) + "handler(\"";
    const std::string tail = "\", \"" + std::string(block) + "\");";
    std::string_view line = lines.take();
    while (startsWith(line, "\t(void)"))
        line = lines.take();
    if (!strip(line, lead, tail, name))
        return false;
    line = lines.take();
    if (startsWith(line, "\treturn (") && endsWith(line, ")0;"))
        line = lines.take();
    return line == "}";
}

// "if (!FLAG && !FLAG)": the blocks of the flags; false for another line.
bool readGuard(std::string_view line, const CompanionNames& names, std::vector<std::string_view>& guards)
{
    std::string_view condition;
    if (!strip(line, "\tif (", ")", condition))
        return false;
    const std::string flag = "!" + std::string(names.upperPrefix);
    while (true) {
        const std::size_t end = std::min(condition.find(" && "), condition.size());
        std::string_view block;
        if (!strip(condition.substr(0, end), flag, "", block) || block.empty())
            return false;
        guards.push_back(block);
        if (end == condition.size())
            return true;
        condition.remove_prefix(end + 4);
    }
}

bool readLackFunction(Lines& lines, std::string_view block, const CompanionNames& names, Companion& companion)
{
    if (lines.take() != "{")
        return false;
    const std::string separator = " = " + std::string(names.lowerPrefix) + "missing_";
    for (std::string_view line = lines.take(); line != "}"; line = lines.take()) {
        LackAssignment lack{block, {}, {}};
        std::string_view assignment;
        const bool guarded = readGuard(line, names, lack.guards);
        if (!strip(guarded ? lines.take() : line, guarded ? "\t\t" : "\t", ";", assignment))
            return false;
        const std::size_t at = assignment.find(separator);
        if (at == std::string_view::npos || assignment.substr(at + separator.size()) != assignment.substr(0, at))
            return false;
        lack.name = assignment.substr(0, at);
        companion.lackAssignments.push_back(std::move(lack));
    }
    return true;
}

// The source's blocks up to the block table: per block its comment and flag,
// its missing stubs and its lack function.
bool readCompanionSource(std::string_view source, const CompanionNames& names, Companion& companion)
{
    const std::string lower(names.lowerPrefix);
    const std::string tableLine = "static const struct " + lower + "block " + lower + "blocks[] = {";
    Lines lines(source);
    std::string_view line;
    std::string_view block;
    while (lines.next(line) && line != tableLine) {
        std::string_view name;
        if (line.empty())
            continue;
        if (blockComment(line, block)) {
            if (lines.take() != "int " + std::string(names.upperPrefix) + std::string(block) + " = 0;")
                return false;
            companion.blocks.push_back(block);
        } else if (line == "static void " + lower + "lack_" + std::string(block) + "(void)") {
            if (!readLackFunction(lines, block, names, companion))
                return false;
        } else if (startsWith(line, "static ") && lines.take() == "{" &&
                   readMissingStubBody(lines, block, names, name)) {
            companion.missingStubs.push_back({block, name, line});
        } else {
            return false;
        }
    }
    return line == tableLine;
}

// The names once each, in the order of their first place.
std::vector<std::string_view> firstPlaces(const std::vector<std::string_view>& names)
{
    std::vector<std::string_view> once;
    for (std::string_view name : names) {
        if (std::find(once.begin(), once.end(), name) == once.end())
            once.push_back(name);
    }
    return once;
}

// The loader's stubs regrouped as the companion holds them: per block, every
// stub under the block's comments, each name once, the blocks in the order
// given.
std::vector<Entry> byBlock(const std::vector<Entry>& stubs, const std::vector<std::string_view>& blocks)
{
    std::vector<Entry> grouped;
    for (std::string_view block : blocks) {
        const std::size_t first = grouped.size();
        for (const Entry& stub : stubs) {
            const auto same = [&](const Entry& e) { return e.name == stub.name; };
            if (stub.block == block && std::none_of(grouped.begin() + static_cast<std::ptrdiff_t>(first),
                                                    grouped.end(), same))
                grouped.push_back(stub);
        }
    }
    return grouped;
}

// Of the entries by block, the first of each name: where its missing stub is.
std::vector<Entry> firstOfEachName(const std::vector<Entry>& grouped)
{
    std::vector<Entry> first;
    for (const Entry& entry : grouped) {
        if (std::none_of(first.begin(), first.end(), [&](const Entry& e) { return e.name == entry.name; }))
            first.push_back(entry);
    }
    return first;
}

// The other blocks that have the entry's name, in the order of grouped.
std::vector<std::string_view> otherProviders(const Entry& entry, const std::vector<Entry>& grouped)
{
    std::vector<std::string_view> others;
    for (const Entry& e : grouped) {
        if (e.name == entry.name && e.block != entry.block)
            others.push_back(e.block);
    }
    return others;
}

bool sameEntries(const std::vector<Entry>& a, const std::vector<Entry>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].block != b[i].block || a[i].name != b[i].name)
            return false;
    }
    return true;
}

// Each block's lack function assigns each of its entry points, guarded by
// the flags of the entry point's other providers.
bool sameLackAssignments(const std::vector<LackAssignment>& lacks, const std::vector<Entry>& grouped)
{
    if (lacks.size() != grouped.size())
        return false;
    for (std::size_t i = 0; i < lacks.size(); ++i) {
        if (lacks[i].block != grouped[i].block || lacks[i].name != grouped[i].name ||
            lacks[i].guards != otherProviders(grouped[i], grouped))
            return false;
    }
    return true;
}

// missing is loader with one " Init<name without prefix>" changed to
// " <lower>missing_<name>": the same text before and after the stub name.
bool sameSignature(const Entry& loader, const Entry& missing, const CompanionNames& names)
{
    const std::string loaderName = " Init" + std::string(loader.name.substr(names.namePrefixLength));
    const std::string missingName = " " + std::string(names.lowerPrefix) + "missing_" + std::string(loader.name);
    const std::string_view text = loader.signature;
    for (std::size_t at = text.find(loaderName); at != std::string_view::npos; at = text.find(loaderName, at + 1)) {
        const std::string_view before = text.substr(0, at);
        const std::string_view after = text.substr(at + loaderName.size());
        if (missing.signature.size() == before.size() + missingName.size() + after.size() &&
            startsWith(missing.signature, before) && endsWith(missing.signature, after) &&
            missing.signature.substr(before.size(), missingName.size()) == missingName)
            return true;
    }
    return false;
}

}  // namespace

CompanionComparison compareCompanion(std::string_view loaderHeader, std::string_view loaderSource,
                                     std::string_view companionHeader, std::string_view companionSource,
                                     const CompanionNames& names)
{
    std::vector<std::string_view> loaderBlocks;
    std::vector<Entry> loaderStubs;
    CompanionComparison result;
    if (!readLoader(loaderHeader, loaderSource, loaderBlocks, loaderStubs))
        return result;
    result.loaderRead = true;
    Companion companion;
    readCompanionHeader(companionHeader, names, companion);
    if (!readCompanionSource(companionSource, names, companion)) {
        result.disagreement = "the companion reads as flags, missing stubs and lack functions";
        return result;
    }
    const std::vector<std::string_view> blocks = firstPlaces(loaderBlocks);
    if (companion.blocks != blocks || companion.headerFlags != blocks) {
        result.disagreement = "the companion's flags are the loader's blocks";
        return result;
    }
    const std::vector<Entry> grouped = byBlock(loaderStubs, blocks);
    const std::vector<Entry> expected = firstOfEachName(grouped);
    if (!sameEntries(companion.missingStubs, expected) || !sameLackAssignments(companion.lackAssignments, grouped)) {
        result.disagreement = "each block's missing stubs are the loader's stubs of the block, each name under "
                              "its first block, and each lack assignment guarded by the name's other blocks";
        return result;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!sameSignature(expected[i], companion.missingStubs[i], names)) {
            result.disagreement = "a missing stub has its loader stub's return text and parameters";
            return result;
        }
    }
    return result;
}
