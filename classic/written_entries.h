#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "entry_pairing.h"

// The entry points written so far, over all blocks. A name, and so a
// typedef name, may be written only once in the whole header: a loader with
// two stubs of one name, or two pointers of one type that differ, does not
// compile.
class WrittenEntries {
public:
    // Leaves out of entries (whose texts lie in arena) each one whose
    // typedef name an earlier block wrote, with a warning line each, and
    // counts the others as written by block.
    void leaveOutRepeats(const std::string& block, const std::string& arena, std::vector<Entry>& entries,
                         std::vector<std::string>& warnings);

private:
    // One written entry point; its texts lie in store_.
    struct Written {
        Span typeName;
        Span name;
        std::size_t block;  // index in blocks_
    };
    // A header has thousands, so they are found through one open-addressed
    // table of small slots rather than a node per name.
    struct Slot {
        std::uint32_t hash;     // the high half of the name's
        std::uint32_t written;  // index in written_ + 1; 0: empty
    };

    Slot& find(std::uint64_t hash, std::string_view typeName);
    void grow();

    std::vector<Slot> table_;  // a power of two in size, at most half full
    std::vector<Written> written_;
    std::string store_;
    std::vector<std::string> blocks_;
};
