#pragma once

#include <cstdint>
#include <string_view>

#include "function_record.h"

struct VariantProfile;

// What a generator makes of the wanted blocks that the scan hands it. The
// loader generators append their texts as the blocks go by; the probe
// generators collect the blocks and write everything after the scan.
struct BlockEmitter {
    // Before the scan, with the size of standard input (0: unknown).
    void (*prepare)(std::uintmax_t inputSize);
    // A wanted block starts.
    void (*beginBlock)(std::string_view name);
    // An entry point of the wanted block, when the block is flushed. Its name
    // is at least the profile's namePrefixLength long.
    void (*addEntryPoint)(const FunctionRecord& record, const VariantProfile& profile);
    // After the scan: the two files. False when one could not be written.
    bool (*writeFiles)(const VariantProfile& profile);
};
