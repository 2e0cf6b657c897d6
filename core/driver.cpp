/*
 * Runs one generation from start to finish: the wanted list is loaded first because the scan's
 * actions consult it, the emitter is prepared before blocks reach it, and the warnings about
 * blocks and names wait until the scan has ended.
 */
#include "driver.h"

#include "block_emitter.h"
#include "input_warnings.h"
#include "output_file.h"
#include "program_state.h"
#include "scanner_input.h"
#include "wanted_list.h"

namespace {

// A relative path, so it is looked up in the current directory.
constexpr const char* kWantedListFile = "extspec.txt";

}  // namespace

int runGenerator(const VariantProfile& profile, void (*scan)(), int argumentCount, bool namesChecked)
{
    warnIgnoredArguments(profile, argumentCount);
    WantedListLoad load = loadWantedList(kWantedListFile);
    if (!load.ok) {
        reportFileFailure(profile, "cannot read", kWantedListFile, load.error);
        return 1;
    }

    profile.emitter->prepare(standardInputSize());
    noteTerminalInput(profile);
    scan();
    warnNoBlock(profile);
    warnGeneratedLayout(profile);
    if (!namesChecked)
        warnUnfoundNames(profile);
    return profile.emitter->writeFiles(profile) ? 0 : 1;
}
