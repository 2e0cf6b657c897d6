#include "classic_writer.h"

#include "declaration.h"

namespace {

void appendBlock(std::string& out, const Dialect& dialect, const Block& block)
{
    out.append("#ifndef ").append(block.name).append("\n#define ").append(block.name).append(" 1\n");
    if (!block.entries.empty()) {
        out.append("#ifdef ").append(dialect.sectionMacro).append("\n");
        for (const Entry& entry : block.entries) {
            out.append(dialect.leadWord).append(" ").append(entry.returnType).append(" ");
            out.append(dialect.callingConvention).append(" ").append(entry.name).append(" ");
            out.append(entry.parameters).append(";\n");
        }
        out.append("#endif /* ").append(dialect.sectionMacro).append(" */\n");
        for (const Entry& entry : block.entries) {
            out.append("typedef ").append(entry.returnType).append(" (").append(dialect.pointerConvention);
            out.append(" ").append(pointerTypeName(entry.name)).append(") ").append(entry.parameters).append(";\n");
        }
    }
    out.append("#endif\n\n");
}

}  // namespace

std::string classicText(const Dialect& dialect, const std::vector<Block>& blocks)
{
    std::string out;
    for (const Block& block : blocks)
        appendBlock(out, dialect, block);
    return out;
}

std::string blockListText(const std::vector<Block>& blocks)
{
    std::string out;
    for (const Block& block : blocks)
        out.append(block.name).append(" ").append(std::to_string(block.entries.size())).append("\n");
    return out;
}
