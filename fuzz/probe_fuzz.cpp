// libFuzzer target of a probe generator: the loader generator and its probe
// companion run on the same input in one process (generator_run.h has the
// input layout and the files in memory). Besides the sanitizers' findings it
// aborts when
//   - either run's exit status is not 0 or a file lacks its frames;
//   - the companion disagrees with the loader (companion_check.h): its flags
//     are the loader's blocks, and each missing stub has the return text and
//     parameters of the loader's stub for the same entry point.
// The loader's own properties are fuzz_<loader>'s.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "companion_check.h"
#include "generated_file_checks.h"
#include "generator_run.h"
#include FUZZ_SCANNER_HEADER
#include "probe_texts.h"
#include "scanned_profile.h"
#include FUZZ_LOADER_PROFILE_HEADER
#include FUZZ_PROBE_PROFILE_HEADER

namespace {

const VariantProfile& loaderProfile = FUZZ_LOADER_PROFILE;
const VariantProfile& probeProfile = FUZZ_PROBE_PROFILE;
const Scanner scanner = {FUZZ_SCANNER::scanHeader, FUZZ_SCANNER::resetScanner};
const VariantProfile* scanned = &loaderProfile;

// How many inputs the companion check read, for the log: on the others the
// loader's stubs did not read line by line.
std::uint64_t inputCount = 0;
std::uint64_t checkedCount = 0;

void run(const VariantProfile& profile, const Inputs& inputs, Outputs& outputs)
{
    scanned = &profile;
    runInMemory(profile, scanner, inputs, outputs);
    if (outputs.status != 0)
        broken("exit status 0");
    if (!framesAreIntact(outputs.header, outputs.source, profile))
        broken("files start and end with their frames");
}

void reportCheckedShare()
{
    dprintf(STDERR_FILENO, "companion check: %llu of %llu inputs read\n",
            static_cast<unsigned long long>(checkedCount), static_cast<unsigned long long>(inputCount));
}

}  // namespace

const VariantProfile& scannedProfile()
{
    return *scanned;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quietenStandardError();
    std::atexit(reportCheckedShare);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Outputs loader;
    static Outputs companion;

    const Inputs inputs = splitFuzzInput(data, size);
    run(loaderProfile, inputs, loader);
    run(probeProfile, inputs, companion);
    const CompanionNames names{probeProfile.probe->lowerPrefix, probeProfile.probe->upperPrefix,
                               probeProfile.namePrefixLength};
    const CompanionComparison comparison =
        compareCompanion(headerBody(loader.header, loaderProfile), sourceBody(loader.source, loaderProfile),
                         headerBody(companion.header, probeProfile), sourceBody(companion.source, probeProfile), names);
    ++inputCount;
    checkedCount += comparison.loaderRead;
    if (comparison.disagreement)
        broken(comparison.disagreement);
    return 0;
}
