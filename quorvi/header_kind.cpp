#include "header_kind.h"

#include "header_dialect.h"
#include "option_words.h"

namespace {

// A command's core header, a likely slip for its extension header: known by
// its include guards, or by its file name when it gives no entry point.
struct CoreHeader {
    const Dialect* dialect;  // of the command it is mistaken for
    std::string_view fileName;
    std::string_view title;  // for messages
    std::string_view guards[2];
    std::string_view extensionHeader;
};
const CoreHeader kCoreHeaders[] = {
    // The guard of Mesa's and Apple's gl.h, then that of Windows'.
    {&kGlDialect, "gl.h", "the OpenGL core header", {"__gl_h_", "__GL_H__"}, "glext.h"},
};

bool hasLineStart(std::string_view text, const std::string& start)
{
    for (std::size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at + 1)) {
        if (at == 0 || text[at - 1] == '\n')
            return true;
    }
    return false;
}

std::string_view firstLine(std::string_view text)
{
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    return text;
}

// Whether text is a file that one of quorvi's commands writes, a loader or
// its companion of either form: its first line is their banner's.
bool isGeneratedFile(std::string_view text)
{
    const std::string_view line = firstLine(text);
    for (std::size_t i = 0; i < kVariantCount; ++i) {
        const Variant& variant = *kVariants[i];
        for (const GeneratorEntry* entry :
             {&variant.loader, &variant.probe, &variant.prefixedLoader, &variant.prefixedProbe}) {
            if (!line.empty() && line == firstLine(entry->profile->bannerText))
                return true;
        }
    }
    return false;
}

// The file name of path, in lower case.
std::string fileNameOf(const std::string& path)
{
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    for (char& c : name)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return name;
}

// The core header that the header is, by its words or (byName) by its name.
const CoreHeader* coreHeaderOf(const NamedText& header, const Variant& variant, bool byName)
{
    for (const CoreHeader& core : kCoreHeaders) {
        if (core.dialect != variant.dialect)
            continue;
        if (byName && fileNameOf(header.name) == core.fileName)
            return &core;
        for (std::string_view guard : core.guards) {
            if (hasLineStart(header.text, "#ifndef " + std::string(guard)))
                return &core;
        }
    }
    return nullptr;
}

// Where to go from a core header: its command's extension header.
std::string coreHeaderHint(const CoreHeader& core, const Variant& variant)
{
    return std::string(core.fileName) + ", " + std::string(core.title) + "; quorvi " + std::string(variant.command) +
           " reads the extension header " + std::string(core.extensionHeader);
}

// What a header without entry points for any command is, by its words.
std::optional<std::string> foreignKind(std::string_view text, const Variant& variant)
{
    if (variant.dialect != &kEsDialect && text.find("GL_APICALL") != std::string_view::npos)
        return std::string("an OpenGL ES header (it names GL_APICALL): quorvi gles reads OpenGL ES headers");
    return std::nullopt;
}

// A header of another command: its kind and that command. GL and GL ES
// headers share the block prefix; their prototypes tell them apart.
std::string otherKind(const Dialect& dialect, const Variant& variant)
{
    const std::string sign = dialect.blockPrefix != variant.blockPrefix
                                 ? "its blocks are " + std::string(dialect.blockPrefix) + " ones"
                                 : "its prototypes are " + std::string(dialect.leadWord) + " ones";
    return "it is " + kindWithArticle(dialect) + " header (" + sign + "), which quorvi " +
           std::string(variantReading(dialect).command) + " reads";
}

std::string lead(const std::string& names, bool several, const Variant& variant)
{
    return names + (several ? " give" : " gives") + " quorvi " + std::string(variant.command) + " no entry point: ";
}

std::string noBlock(const Variant& variant)
{
    return "it has no " + std::string(variant.blockPrefix) + " block; quorvi " + std::string(variant.command) +
           " reads " + std::string(variant.readsWhat);
}

// Why one header cannot be read, whatever the others give: it is a file
// that quorvi wrote, a core header, or of another command's kind; and
// beside other headers, one that adds no block of the command's.
std::optional<std::string> wrongHeaderReason(const NamedText& named, const Variant& variant, bool several)
{
    if (isGeneratedFile(named.text))
        return lead(named.name, false, variant) + "it is a generated loader or probe companion, not a header to make "
               "one from; quorvi " + std::string(variant.command) + " reads " + std::string(variant.readsWhat);
    if (const CoreHeader* core = coreHeaderOf(named, variant, false))
        return named.name + " is not an extension header: it looks like " + coreHeaderHint(*core, variant);
    // A GL_ header whose prototypes told nothing may be GL or GL ES.
    const HeaderDialect kind = headerDialect(named.text);
    if (kind.dialect != nullptr && kind.dialect != variant.dialect &&
        (kind.sure || kind.dialect->blockPrefix != variant.blockPrefix))
        return lead(named.name, false, variant) + otherKind(*kind.dialect, variant);
    if (!several || kind.dialect != nullptr)
        return std::nullopt;
    if (std::optional<std::string> foreign = foreignKind(named.text, variant))
        return lead(named.name, false, variant) + "it looks like " + *foreign;
    return lead(named.name, false, variant) + noBlock(variant);
}

// "none of its 3 blocks holds one", "its one block holds none".
std::string noneOfTheBlocks(std::size_t count, bool several)
{
    const std::string whose = several ? "their " : "its ";
    return count == 1 ? whose + "one block holds none" : "none of " + whose + std::to_string(count) + " blocks holds one";
}

}  // namespace

std::string headerNames(const std::vector<NamedText>& headers)
{
    std::string names;
    for (const NamedText& header : headers)
        names += (names.empty() ? "" : ", ") + header.name;
    return names;
}

std::optional<std::string> unusableHeaderReason(const std::vector<NamedText>& headers, const ConvertedHeader& header,
                                                const Variant& variant, bool skipping)
{
    const bool several = headers.size() > 1;
    for (const NamedText& named : headers) {
        if (std::optional<std::string> reason = wrongHeaderReason(named, variant, several))
            return reason;
    }
    if (header.entryPoints() > 0)
        return std::nullopt;
    for (const NamedText& named : headers) {
        if (std::optional<std::string> kind = foreignKind(named.text, variant))
            return lead(named.name, false, variant) + "it looks like " + *kind;
        if (const CoreHeader* core = coreHeaderOf(named, variant, true))
            return lead(named.name, false, variant) + "it is named like " + coreHeaderHint(*core, variant);
    }
    // Several headers without a block were refused one by one above.
    const std::string start = lead(headerNames(headers), several, variant);
    if (header.blocks.empty())
        return start + noBlock(variant);
    return start + noneOfTheBlocks(header.blocks.size(), several) +
           (skipping ? " that the " + optionWord("--skip-declared-in") + " files do not declare" : "");
}
