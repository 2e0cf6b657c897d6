/*
 * Drives the conversion block by block: readBlocks calls back with each raw block, pairEntries
 * makes its entries, written_ takes out repeats, and the text gathers in piece_ for the sink. This
 * state lasts from header to header, so finish must follow the last add.
 */
#include "conversion.h"

#include "block_reader.h"
#include "classic_writer.h"

namespace {

constexpr std::size_t kPieceSize = 1 << 20;

}  // namespace

void Converter::add(std::string_view text)
{
    // Names move over only when the next header starts, so two blocks of one name within a single
    // header are not taken for an earlier header's.
    earlierBlocks_.insert(blocks_.begin(), blocks_.end());
    blocks_.clear();
    readBlocks(text, conversion_.warnings, [&](const Dialect& dialect, const RawBlock& raw) {
        conversion_.dialect = &dialect;
        // Blocks still arrive after the sink has refused a piece; they are passed over.
        if (conversion_.stopped)
            return;
        if (earlierBlocks_.count(raw.name) != 0) {
            conversion_.warnings.push_back(raw.name + " left out: an earlier header has this block");
            return;
        }
        blocks_.push_back(raw.name);
        pairEntries(raw, skip_, conversion_.warnings, entries_, scratch_);
        written_.leaveOutRepeats(raw.name, raw.arena, entries_, conversion_.warnings);
        if (kind_ == OutputKind::List)
            appendListLine(piece_, raw.name, entries_.size());
        else
            appendClassicBlock(piece_, dialect, raw.name, raw.arena, entries_);
        // Tested after a whole block, so a piece ends at a block boundary and can exceed
        // kPieceSize.
        if (piece_.size() >= kPieceSize) {
            conversion_.stopped = !sink_(piece_);
            piece_.clear();
        }
    });
}

Conversion& Converter::finish()
{
    if (!conversion_.stopped && !piece_.empty())
        conversion_.stopped = !sink_(piece_);
    piece_.clear();
    return conversion_;
}

Conversion convertHeader(std::string_view text, const NameSet& skip, OutputKind kind, const OutputSink& sink)
{
    Converter converter(skip, kind, sink);
    converter.add(text);
    return std::move(converter.finish());
}

std::string convertedText(std::string_view text, const NameSet& skip, OutputKind kind,
                          std::vector<std::string>* warnings)
{
    std::string out;
    // The temporary OutputSink made from this lambda lives until the call returns, as long as the
    // converter refers to it.
    Conversion conversion = convertHeader(text, skip, kind, [&](std::string_view piece) {
        out += piece;
        return true;
    });
    if (warnings != nullptr)
        *warnings = std::move(conversion.warnings);
    return out;
}
