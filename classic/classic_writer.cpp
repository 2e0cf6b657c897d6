/*
 * Appends text in the classic header layout, or a line of the block list, to a string the caller
 * owns; nothing is cleared first, so calls add up.
 */
#include "classic_writer.h"

#include "declaration.h"

void appendClassicBlock(std::string& out, const Dialect& dialect, std::string_view name, const std::string& arena,
                        const std::vector<Entry>& entries)
{
    out.append("#ifndef ").append(name).append("\n#define ").append(name).append(" 1\n");
    // A block without entries still gets its guard and define, but no empty section.
    if (!entries.empty()) {
        out.append("#ifdef ").append(dialect.sectionMacro).append("\n");
        for (const Entry& entry : entries) {
            out.append(dialect.leadWord).append(" ").append(spanText(arena, entry.returnType)).append(" ");
            if (!dialect.callingConvention.empty())
                out.append(dialect.callingConvention).append(" ");
            out.append(spanText(arena, entry.name)).append(" ");
            out.append(spanText(arena, entry.parameters)).append(";\n");
        }
        out.append("#endif /* ").append(dialect.sectionMacro).append(" */\n");
        // A second pass, after the section's #endif, keeps the pointer types visible when the
        // section macro is not defined.
        for (const Entry& entry : entries) {
            out.append("typedef ").append(spanText(arena, entry.returnType)).append(" (");
            // GLX's " *" stands right before the name: "( *PFNGLX...PROC)".
            out.append(dialect.pointerConvention).append(dialect.callingConvention.empty() ? "" : " ");
            out.append(spanText(arena, entry.typeName));
            out.append(") ").append(spanText(arena, entry.parameters)).append(";\n");
        }
    }
    out.append("#endif\n\n");
}

void appendListLine(std::string& out, std::string_view name, std::size_t count)
{
    // A block GL_NAME with three entries gives "GL_NAME 3".
    out.append(name).append(" ").append(std::to_string(count)).append("\n");
}
