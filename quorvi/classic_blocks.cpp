/*
 * Reads classic text back into blocks of views and writes such blocks out again in the same
 * layout. The reader is a line-by-line state machine: a block's #ifndef opens it, the section
 * macro starts its prototypes, the section's #endif leads to its typedefs and a bare #endif closes
 * it. Prototypes and typedefs are paired by position alone, so the writer emits both lists in the
 * order of the entries.
 */
#include "classic_blocks.h"

namespace {

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The word after the calling convention: "GLAPI void APIENTRY glFoo (...);"
// names glFoo.
std::string_view prototypeName(std::string_view line, const Dialect& dialect)
{
    // GLX has none: "extern <type> glXFoo (...);", the type one blank-free word.
    if (dialect.callingConvention.empty()) {
        const std::size_t type = line.find(' ');
        // A missing first blank is passed on as npos, since npos + 1 would wrap to 0 and search
        // the line from its start.
        const std::size_t begin = type == std::string_view::npos ? type : line.find(' ', type + 1);
        if (begin == std::string_view::npos)
            return {};
        // For "extern Bool glXFoo (int);" the blanks are at 6, 11 and 18, so the name starts at 12
        // and has 18 - 11 - 1 = 6 characters.
        return line.substr(begin + 1, line.find(' ', begin + 1) - begin - 1);
    }
    const std::string convention = " " + std::string(dialect.callingConvention) + " ";
    const std::size_t at = line.find(convention);
    if (at == std::string_view::npos)
        return {};
    const std::size_t begin = at + convention.size();
    return line.substr(begin, line.find(' ', begin) - begin);
}

// Where a block is in the text as the lines go by.
enum class Place { Outside, Opened, Prototypes, Typedefs };

}  // namespace

std::vector<ClassicBlock> readClassicBlocks(std::string_view text, const Dialect& dialect)
{
    const std::string blockStart = "#ifndef ";
    const std::string sectionStart = "#ifdef " + std::string(dialect.sectionMacro);
    const std::string leadWord = std::string(dialect.leadWord) + " ";
    std::vector<ClassicBlock> blocks;
    Place place = Place::Outside;
    std::size_t typedefIndex = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(begin, end - begin);
        begin = end + 1;
        if (place == Place::Outside && startsWith(line, blockStart)) {
            blocks.push_back({line.substr(blockStart.size()), {}});
            place = Place::Opened;
        } else if (place == Place::Opened && line == sectionStart) {
            place = Place::Prototypes;
        } else if (place == Place::Prototypes && startsWith(line, leadWord)) {
            // A line whose name cannot be read still gets an entry, with an empty name, which
            // keeps the later typedefs in step.
            blocks.back().entries.push_back({prototypeName(line, dialect), line, {}});
        } else if (place == Place::Prototypes && startsWith(line, "#endif")) {
            place = Place::Typedefs;
            typedefIndex = 0;
        } else if (place == Place::Typedefs && startsWith(line, "typedef ")) {
            // Typedefs beyond the number of prototypes are dropped; an entry without one keeps an
            // empty typedefLine.
            if (typedefIndex < blocks.back().entries.size())
                blocks.back().entries[typedefIndex++].typedefLine = line;
        } else if (place != Place::Outside && line == "#endif") {
            place = Place::Outside;
        }
    }
    return blocks;
}

void appendClassicText(std::string& out, const ClassicBlock& block, const Dialect& dialect)
{
    out.append("#ifndef ").append(block.name).append("\n#define ").append(block.name).append(" 1\n");
    // A block without entries gets no section, and the reader then goes from Opened straight to
    // Outside.
    if (!block.entries.empty()) {
        out.append("#ifdef ").append(dialect.sectionMacro).append("\n");
        for (const ClassicEntry& entry : block.entries)
            out.append(entry.prototype).append("\n");
        out.append("#endif /* ").append(dialect.sectionMacro).append(" */\n");
        for (const ClassicEntry& entry : block.entries)
            out.append(entry.typedefLine).append("\n");
    }
    out.append("#endif\n\n");
}
