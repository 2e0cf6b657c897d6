#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// What the debug form of a loader names GLenum arguments by: tokens of the
// headers, and the registry's parameter groups where it has them. quorvi
// makes it from the headers and the registry; the loader generators write it
// into the source as tables sorted by value.

struct DebugToken {
    std::uint32_t value = 0;
    std::string name;
};

struct DebugGroup {
    std::string name;                // "BufferTargetARB"
    std::vector<DebugToken> tokens;  // one name per value, sorted by value
};

struct DebugNames {
    // The name of each value that no group gives: one per value, sorted by value.
    std::vector<DebugToken> tokens;
    std::vector<DebugGroup> groups;
    // Per entry point, per parameter in order, the index of its group in
    // groups, or -1; an entry point that is not here has none.
    std::unordered_map<std::string, std::vector<int>> parameterGroups;
};
