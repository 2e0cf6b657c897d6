#include "conversion.h"

#include "block_reader.h"
#include "classic_writer.h"
#include "written_entries.h"

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

}  // namespace

Conversion convertHeader(std::string_view text, const NameSet& skip, OutputKind kind, const OutputSink& sink)
{
    Conversion conversion;
    std::string piece;
    std::vector<Entry> entries;
    PairingScratch scratch;
    WrittenEntries written;
    readBlocks(text, conversion.warnings, [&](const Dialect& dialect, const RawBlock& raw) {
        conversion.dialect = &dialect;
        if (conversion.stopped)
            return;
        pairEntries(raw, skip, conversion.warnings, entries, scratch);
        written.leaveOutRepeats(raw.name, raw.arena, entries, conversion.warnings);
        if (kind == OutputKind::List)
            appendListLine(piece, raw.name, entries.size());
        else
            appendClassicBlock(piece, dialect, raw.name, raw.arena, entries);
        if (piece.size() >= kPieceSize) {
            conversion.stopped = !sink(piece);
            piece.clear();
        }
    });
    if (!conversion.stopped && !piece.empty())
        conversion.stopped = !sink(piece);
    return conversion;
}

std::string convertedText(std::string_view text, const NameSet& skip, OutputKind kind,
                          std::vector<std::string>* warnings)
{
    std::string out;
    Conversion conversion = convertHeader(text, skip, kind, [&](std::string_view piece) {
        out += piece;
        return true;
    });
    if (warnings != nullptr)
        *warnings = std::move(conversion.warnings);
    return out;
}
