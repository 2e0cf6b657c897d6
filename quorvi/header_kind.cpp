/*
 * Finds the reason why a converted header is of no use to a command. unusableHeaderReason judges
 * first by what the conversion found, its dialect, blocks and entry points, and has foreignKind
 * search the raw text only when there is no entry point. The order of the tests decides which
 * reason the user reads.
 */
#include "header_kind.h"

namespace {

constexpr std::string_view kEsKind =
    "an OpenGL ES header (its prototypes are GL_APICALL ones): no command reads OpenGL ES headers yet";

bool hasBlockStart(std::string_view text, std::string_view prefix)
{
    const std::string start = "#ifndef " + std::string(prefix);
    // A match counts only at the start of a line, so the same words further along a line do not
    // make it an EGL or GLX header.
    for (std::size_t at = text.find(start); at != std::string_view::npos; at = text.find(start, at + 1)) {
        if (at == 0 || text[at - 1] == '\n')
            return true;
    }
    return false;
}

// What a header without entry points for either command is, by its words.
std::optional<std::string> foreignKind(std::string_view text)
{
    if (text.find("GL_APICALL") != std::string_view::npos)
        return std::string(kEsKind);
    if (hasBlockStart(text, "EGL_"))
        return std::string("an EGL header (its blocks are EGL_ ones): no command reads EGL headers");
    if (hasBlockStart(text, "GLX_"))
        return std::string("a GLX header (its blocks are GLX_ ones): no command reads GLX headers");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> unusableHeaderReason(std::string_view text, const ConvertedHeader& header,
                                                const Variant& variant, const std::string& headerName,
                                                bool skipping)
{
    const std::string lead = headerName + " gives quorvi " + std::string(variant.command) + " no entry point: ";
    // Comes before the count of entry points: a WGL header given to quorvi gl may hold many, but
    // none for that command.
    if (!header.blocks.empty() && header.dialect->blockPrefix != variant.blockPrefix) {
        return lead + "it is a " + std::string(header.dialect->wgl ? "WGL" : "GL") + " header (its blocks are " +
               std::string(header.dialect->blockPrefix) + " ones), which quorvi " + std::string(variant.otherCommand) +
               " reads";
    }
    // Also before the count, so that entry points found in an ES header do not let it pass. The
    // dialect is recognized by its address.
    if (header.dialect == &kEsDialect)  // quorvi-classic reads it, no generator yet
        return lead + "it looks like " + std::string(kEsKind);
    if (header.entryPoints() > 0)
        return std::nullopt;
    if (std::optional<std::string> kind = foreignKind(text))
        return lead + "it looks like " + *kind;
    if (header.blocks.empty())
        return lead + "it has no " + std::string(variant.blockPrefix) + " block; quorvi " +
               std::string(variant.command) + " reads an extension header such as " +
               std::string(variant.exampleHeader);
    // There are blocks, but their counts add up to zero; the skip files are mentioned only if some
    // were given.
    return lead + "none of its " + std::to_string(header.blocks.size()) + " blocks holds one" +
           (skipping ? " that the --skip-declared-in files do not declare" : "");
}
