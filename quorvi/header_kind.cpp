#include "header_kind.h"

#include "header_dialect.h"

namespace {

bool hasBlockStart(std::string_view text, std::string_view prefix)
{
    const std::string start = "#ifndef " + std::string(prefix);
    for (std::size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at + 1)) {
        if (at == 0 || text[at - 1] == '\n')
            return true;
    }
    return false;
}

// What a header without entry points for any command is, by its words.
std::optional<std::string> foreignKind(std::string_view text, const Variant& variant)
{
    if (variant.dialect != &kEsDialect && text.find("GL_APICALL") != std::string_view::npos)
        return std::string("an OpenGL ES header (it names GL_APICALL): quorvi gles reads OpenGL ES headers");
    if (variant.dialect != &kEglDialect && hasBlockStart(text, "EGL_"))
        return std::string("an EGL header (its blocks are EGL_ ones): quorvi egl reads EGL headers");
    if (variant.dialect != &kGlxDialect && hasBlockStart(text, "GLX_"))
        return std::string("a GLX header (its blocks are GLX_ ones): quorvi glx reads GLX headers");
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
    for (const NamedText& named : headers) {
        // A GL_ header whose prototypes told nothing may be GL or GL ES.
        HeaderDialect kind = headerDialect(named.text);
        if (kind.dialect != nullptr && kind.dialect != variant.dialect &&
            (kind.sure || kind.dialect->blockPrefix != variant.blockPrefix))
            return lead(named.name, false, variant) + otherKind(*kind.dialect, variant);
    }
    if (header.entryPoints() > 0)
        return std::nullopt;
    for (const NamedText& named : headers) {
        if (std::optional<std::string> kind = foreignKind(named.text, variant))
            return lead(named.name, false, variant) + "it looks like " + *kind;
    }
    const bool several = headers.size() > 1;
    const std::string start = lead(headerNames(headers), several, variant);
    if (header.blocks.empty())
        return start + (several ? "they have" : "it has") + " no " + std::string(variant.blockPrefix) +
               " block; quorvi " + std::string(variant.command) + " reads " + std::string(variant.readsWhat);
    return start + "none of " + (several ? "their " : "its ") + std::to_string(header.blocks.size()) +
           " blocks holds one" + (skipping ? " that the --skip-declared-in files do not declare" : "");
}
