#include "probe_source.h"

#include <algorithm>
#include <unordered_map>

#include "argument_list.h"
#include "probe_texts.h"
#include "stub_emitter.h"

namespace {

// The names that the generated C gives each block and entry point.
std::string flagName(const ProbeBlock& block, const ProbeTexts& texts)
{
    // With the prefix "QUORVI_", block GL_ARB_multitexture gets the flag
    // QUORVI_GL_ARB_multitexture.
    return std::string(texts.upperPrefix) + block.name;
}

std::string missingStubName(const FunctionRecord& entry, const ProbeTexts& texts)
{
    return std::string(texts.lowerPrefix) + "missing_" + entry.name;
}

std::string lackName(const ProbeBlock& block, const ProbeTexts& texts)
{
    return std::string(texts.lowerPrefix) + "lack_" + block.name;
}

// The forwarding call's arguments, one by one: "(a, b)" gives a and b.
std::vector<std::string> argumentNames(std::string_view parameterText)
{
    const std::string list = argumentList(parameterText);
    std::vector<std::string> names;
    std::string name;
    // A name is stored when the character after it is met, so the list has to end with something
    // like its ")". For "(a, b)" the comma stores a and the bracket stores b; "()" gives no names.
    for (char c : list) {
        if (isIdentifierChar(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty()) {
            names.push_back(name);
            name.clear();
        }
    }
    return names;
}

// Which wanted blocks offer each entry point. A name the classic text gives in
// several blocks (a function promoted to core and its extensions) is one entry
// point: one missing stub, one pointer, written in its first provider's
// section, and missing only while every provider lacks.
struct Offers {
    // Per block, its entry points in header order, a name repeated in the
    // block kept once.
    std::vector<std::vector<const FunctionRecord*>> entryPoints;
    // Per name, the indexes of the blocks that offer it, in header order.
    std::unordered_map<std::string, std::vector<std::size_t>> providers;
};

Offers offersOf(const std::vector<ProbeBlock>& blocks)
{
    Offers offers;
    offers.entryPoints.resize(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (const FunctionRecord& entry : blocks[b].entryPoints) {
            std::vector<std::size_t>& providers = offers.providers[entry.name];
            // The blocks are walked in order: a repeat within block b finds
            // b last.
            if (providers.empty() || providers.back() != b) {
                providers.push_back(b);
                offers.entryPoints[b].push_back(&entry);
            }
        }
    }
    return offers;
}

// The entry points whose first provider is block b: their stubs, pointers and
// copies belong to its section.
std::vector<const FunctionRecord*> firstOfferedBy(std::size_t b, const Offers& offers)
{
    std::vector<const FunctionRecord*> first;
    for (const FunctionRecord* entry : offers.entryPoints[b])
        if (offers.providers.at(entry->name).front() == b)
            first.push_back(entry);
    return first;
}

// A stub of the entry point's own type that reports the call and returns a
// zero of the return type; it names its parameters, so each is cast to void.
void appendMissingStub(std::string& text, const FunctionRecord& entry, const ProbeBlock& block,
                       const VariantProfile& profile)
{
    const ProbeTexts& texts = *profile.probe;
    // returnText still holds the calling convention, so the stub is defined with the same
    // convention as the prototype.
    text += "static " + entry.returnText + " " + missingStubName(entry, texts) + entry.parameterText + "\n{\n";
    for (const std::string& name : argumentNames(entry.parameterText))
        text += "\t(void)" + name + ";\n";
    text += "\t" + std::string(texts.lowerPrefix) + "handler(\"" + entry.name + "\", \"" + block.name + "\");\n";
    // The type, not the loader's test of the text's first word: "void *" and
    // "void*" return a pointer.
    const std::string_view type = returnTypeOf(entry.returnText);
    // A handler set by the program may return, so a stub that is not void needs a value to give
    // back. "const GLubyte * APIENTRY" leads to "return (const GLubyte *)0;".
    if (type != profile.voidWord)
        text += "\treturn (" + std::string(type) + ")0;\n";
    text += "}\n\n";
}

// Every flag is set before the first lack function runs, so an entry point
// with other providers is left alone while one of them is offered.
void appendLackFunction(std::string& text, std::size_t b, const std::vector<ProbeBlock>& blocks,
                        const Offers& offers, const ProbeTexts& texts)
{
    text += "static void " + lackName(blocks[b], texts) + "(void)\n{\n";
    for (const FunctionRecord* entry : offers.entryPoints[b]) {
        std::string othersLack;
        for (std::size_t provider : offers.providers.at(entry->name))
            if (provider != b)
                othersLack += (othersLack.empty() ? "!" : " && !") + flagName(blocks[provider], texts);
        const std::string assignment = entry->name + " = " + missingStubName(*entry, texts) + ";\n";
        text += othersLack.empty() ? "\t" + assignment : "\tif (" + othersLack + ")\n\t\t" + assignment;
    }
    text += "}\n";
}

void appendBlockTable(std::string& text, const std::vector<ProbeBlock>& blocks, const VariantProfile& profile)
{
    const ProbeTexts& texts = *profile.probe;
    std::vector<const ProbeBlock*> byName;
    for (const ProbeBlock& block : blocks)
        byName.push_back(&block);
    // Byte order, as strncmp compares in the generated search.
    std::sort(byName.begin(), byName.end(),
              [](const ProbeBlock* a, const ProbeBlock* b) { return a->name < b->name; });

    text += "\nstatic const struct " + std::string(texts.lowerPrefix) + "block " + std::string(texts.lowerPrefix) +
            "blocks[] = {\n";
    for (const ProbeBlock* block : byName) {
        const BlockVersion version = blockVersion(block->name, texts.versionBlockLead);
        text += "\t{\"" + block->name + "\", " + std::to_string(version.major) + ", " +
                std::to_string(version.minor) + ", &" + flagName(*block, texts) + ", " + lackName(*block, texts) +
                "},\n";
    }
    text += "\t{NULL, 0, 0, NULL, NULL}\n};\n";
}

// "out->X = X;" to save, "X = in->X;" to restore, for every flag and pointer.
void appendCopyFunction(std::string& text, const std::vector<ProbeBlock>& blocks, const Offers& offers,
                        const ProbeTexts& texts, bool save)
{
    const std::string lower(texts.lowerPrefix);
    const auto copy = [&](const std::string& name) {
        text += save ? "\tout->" + name + " = " + name + ";\n" : "\t" + name + " = in->" + name + ";\n";
    };
    text += save ? "\nvoid " + lower + "save_pointers(" + lower + "pointers *out)\n{\n\tout->probed = " + lower +
                       "probed;\n"
                 : "\nvoid " + lower + "restore_pointers(const " + lower + "pointers *in)\n{\n";
    if (!save && blocks.empty())
        text += "\t(void)in;\n";
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        copy(flagName(blocks[b], texts));
        for (const FunctionRecord* entry : firstOfferedBy(b, offers))
            copy(entry->name);
    }
    text += "}\n";
}

// quorvi's own form: the pointers are copied through a table of where each
// is in the loader and in the set, as thousands of assignments in one
// function took a compiler longer than the whole loader. Function pointers
// are copied as bytes, all of one size; a null slot ends the table, which
// is never empty.
void appendSlotTable(std::string& text, const std::vector<ProbeBlock>& blocks, const Offers& offers,
                     const ProbeTexts& texts)
{
    const std::string lower(texts.lowerPrefix);
    std::string slots = "\n/* Each pointer of the set: where it is, and where the set keeps it. */\n"
                        "static void *const " + lower + "slots[] = {\n";
    std::string offsets = "static const size_t " + lower + "offsets[] = {\n";
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        for (const FunctionRecord* entry : firstOfferedBy(b, offers)) {
            slots += "\t&" + entry->name + ",\n";
            offsets += "\toffsetof(" + lower + "pointers, " + entry->name + "),\n";
        }
    }
    text += slots + "\tNULL\n};\n" + offsets + "\t0\n};\n";
}

void appendSlotCopyFunction(std::string& text, const std::vector<ProbeBlock>& blocks, const ProbeTexts& texts,
                            bool save)
{
    const std::string lower(texts.lowerPrefix);
    text += save ? "\nvoid " + lower + "save_pointers(" + lower + "pointers *out)\n{\n\tsize_t i;\n\tout->probed = " +
                       lower + "probed;\n"
                 : "\nvoid " + lower + "restore_pointers(const " + lower + "pointers *in)\n{\n\tsize_t i;\n";
    for (const ProbeBlock& block : blocks) {
        const std::string flag = flagName(block, texts);
        text += save ? "\tout->" + flag + " = " + flag + ";\n" : "\t" + flag + " = in->" + flag + ";\n";
    }
    text += "\tfor (i = 0; " + lower + "slots[i] != NULL; ++i)\n";
    text += save ? "\t\tmemcpy((char *)out + " + lower + "offsets[i], " + lower + "slots[i], sizeof(" + lower +
                       "proc));\n"
                 : "\t\tmemcpy(" + lower + "slots[i], (const char *)in + " + lower + "offsets[i], sizeof(" + lower +
                       "proc));\n";
    text += "}\n";
}

// A number of one to four digits, or -1.
int smallNumber(std::string_view text)
{
    // Four digits at most keep the number at 9999 or below, so the sum cannot overflow an int.
    if (text.empty() || text.size() > 4)
        return -1;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// A member of the pointer set. quorvi's own form of the loader spells the
// pointer's type out, as the extension header's typedef may be left out.
void appendPointerMember(std::string& text, const FunctionRecord& entry, const VariantProfile& profile)
{
    text += "\t";
    if (profile.pointerPrefix.empty())
        text += pointerTypeName(entry.name) + " " + entry.name;
    else
        appendPointerDeclarator(text, entry, entry.name);
    text += ";\n";
}

}  // namespace

std::string probeHeaderBody(const std::vector<ProbeBlock>& blocks, const VariantProfile& profile)
{
    const ProbeTexts& texts = *profile.probe;
    std::string text;
    for (const ProbeBlock& block : blocks)
        text += "extern int " + flagName(block, texts) + ";\n";
    const std::string lower(texts.lowerPrefix);
    text += "\n/* Every wanted pointer and flag: a program that keeps several contexts saves\n"
            "   the set of each after its " + lower + "probe() and restores it after\n"
            "   SDL_GL_MakeCurrent. */\n"
            "typedef struct " + lower + "pointers {\n"
            "\tint probed; /* saved after a successful " + lower + "probe() */\n";
    const Offers offers = offersOf(blocks);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        text += "\n\t/* " + blocks[b].name + " */\n\tint " + flagName(blocks[b], texts) + ";\n";
        for (const FunctionRecord* entry : firstOfferedBy(b, offers))
            appendPointerMember(text, *entry, profile);
    }
    text += "} " + lower + "pointers;\n\n"
            "void " + lower + "save_pointers(" + lower + "pointers *out);\n"
            "void " + lower + "restore_pointers(const " + lower + "pointers *in);\n";
    return text;
}

std::string probeSourceBody(const std::vector<ProbeBlock>& blocks, const VariantProfile& profile)
{
    const ProbeTexts& texts = *profile.probe;
    std::string text;
    const Offers offers = offersOf(blocks);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        text += "\n/* " + blocks[b].name + " */\nint " + flagName(blocks[b], texts) + " = 0;\n\n";
        // Stubs only in the first provider's section: whenever one is in
        // place every provider lacks, this one too.
        for (const FunctionRecord* entry : firstOfferedBy(b, offers))
            appendMissingStub(text, *entry, blocks[b], profile);
        appendLackFunction(text, b, blocks, offers, texts);
    }
    appendBlockTable(text, blocks, profile);
    if (profile.pointerPrefix.empty()) {
        appendCopyFunction(text, blocks, offers, texts, true);
        appendCopyFunction(text, blocks, offers, texts, false);
    } else {
        appendSlotTable(text, blocks, offers, texts);
        appendSlotCopyFunction(text, blocks, texts, true);
        appendSlotCopyFunction(text, blocks, texts, false);
    }
    return text;
}

BlockVersion blockVersion(const std::string& name, std::string_view lead)
{
    if (name.compare(0, lead.size(), lead) != 0)
        return {};
    const std::string_view numbers = std::string_view(name).substr(lead.size());
    const std::size_t underscore = numbers.find('_');
    if (underscore == std::string_view::npos)
        return {};
    const int major = smallNumber(numbers.substr(0, underscore));
    const int minor = smallNumber(numbers.substr(underscore + 1));
    if (major < 0 || minor < 0)
        return {};
    return {major, minor};
}
