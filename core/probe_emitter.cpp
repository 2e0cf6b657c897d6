/*
 * Collects wanted blocks and their entry points in ProbeBlocks, then builds and writes the
 * companion's two files from them. An entry point belongs to the block collected last, so the
 * callbacks depend on header order, and repeated blocks are merged only once the scan is over.
 */
#include "probe_emitter.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "output_file.h"
#include "probe_source.h"
#include "program_state.h"
#include "variant_profile.h"

namespace {

// Nothing to reserve: the bodies are built as local strings after the scan.
void prepareNothing(std::uintmax_t) {}

void collectBlock(std::string_view name)
{
    ProbeBlocks.push_back({std::string(name), {}});
}

// A prototype section met before any block start (with every block wanted)
// gives the loader stubs under no block's comment: no block can lack them, so
// the companion leaves them lazy.
void collectEntryPoint(const FunctionRecord& record, const VariantProfile&)
{
    if (!ProbeBlocks.empty())
        ProbeBlocks.back().entryPoints.push_back(record);
}

bool writeProbeFiles(const VariantProfile& p)
{
    // Must come before both bodies are built, or a repeated name would define its flag twice.
    mergeRepeatedBlocks();
    const std::string header = probeHeaderBody(ProbeBlocks, p);
    const std::string source = probeSourceBody(ProbeBlocks, p);
    const bool headerWritten = writeOutputFile(
        p, p.headerFileName, {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpen, header, p.headerFrameClose});
    const bool sourceWritten =
        writeOutputFile(p, p.sourceFileName,
                        {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen, source, p.sourceFrameClose});
    return headerWritten && sourceWritten;
}

}  // namespace

const BlockEmitter probeEmitter = {prepareNothing, collectBlock, collectEntryPoint, writeProbeFiles};

void mergeRepeatedBlocks()
{
    std::unordered_map<std::string, std::size_t> first;
    std::vector<ProbeBlock> merged;
    for (ProbeBlock& block : ProbeBlocks) {
        // The index stored is the place the block is about to take in merged. Blocks A, B, A store
        // A at 0 and B at 1; the third finds 0 and adds its entry points there.
        const auto [at, isNew] = first.emplace(block.name, merged.size());
        if (isNew) {
            merged.push_back(std::move(block));
        } else {
            std::vector<FunctionRecord>& into = merged[at->second].entryPoints;
            for (FunctionRecord& entry : block.entryPoints)
                into.push_back(std::move(entry));
        }
    }
    ProbeBlocks = std::move(merged);
}
