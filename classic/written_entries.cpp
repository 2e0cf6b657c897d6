/*
 * Drops entries whose typedef name was written before and remembers the rest. The table holds only
 * indexes into written_, whose spans point into store_, so a lookup goes from slot to record to
 * text. store_ and written_ only grow, which keeps those indexes and spans valid.
 */
#include "written_entries.h"

namespace {

// The well-mixed half of an FNV hash: its multiplications carry only
// upwards, so its low bits depend on the bytes' low bits alone.
std::uint32_t highHalf(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash >> 32);
}

}  // namespace

void WrittenEntries::leaveOutRepeats(const std::string& block, const std::string& arena, std::vector<Entry>& entries,
                                     std::vector<std::string>& warnings)
{
    std::size_t kept = 0;
    for (const Entry& entry : entries) {
        std::string_view name = spanText(arena, entry.name);
        std::string_view typeName = spanText(arena, entry.typeName);
        std::uint64_t hash = nameHash(typeName);
        // Grows before find(), because growing replaces the slots and a reference taken earlier
        // would dangle. The first entry makes 1024 slots; with 512 written, 2 * 513 > 1024 doubles
        // them to 2048.
        if (2 * (written_.size() + 1) > table_.size())
            grow();
        Slot& slot = find(hash, typeName);
        if (slot.written != 0) {
            const Written& earlier = written_[slot.written - 1];
            std::string_view writer = spanText(store_, earlier.name);
            const std::string& where = blocks_[earlier.block];
            std::string why = writer == name ? "already written in " + where
                                             : "its typedef " + std::string(typeName) + " is " + std::string(writer) +
                                                   "'s, written in " + where;
            warnings.push_back(block + ": " + std::string(name) + " left out: " + why);
            continue;
        }
        if (blocks_.empty() || blocks_.back() != block)
            blocks_.push_back(block);
        written_.push_back(Written{appendToArena(store_, typeName), appendToArena(store_, name), blocks_.size() - 1});
        // written_ already holds the new record here, so its size is the record's index + 1.
        slot = Slot{highHalf(hash), static_cast<std::uint32_t>(written_.size())};
        // kept never passes the entry being read, so the kept ones close up in place and in order.
        entries[kept++] = entry;
    }
    entries.resize(kept);
}

// The slot of typeName, or the empty slot where it would go; the table has
// room.
WrittenEntries::Slot& WrittenEntries::find(std::uint64_t hash, std::string_view typeName)
{
    std::size_t mask = table_.size() - 1;
    // The size is a power of two, so the mask stands in for a remainder; as at least half the
    // slots are empty, the probe always ends.
    for (std::size_t i = highHalf(hash) & mask;; i = (i + 1) & mask) {
        Slot& slot = table_[i];
        if (slot.written == 0 || (slot.hash == highHalf(hash) &&
                                  spanText(store_, written_[slot.written - 1].typeName) == typeName))
            return slot;
    }
}

void WrittenEntries::grow()
{
    table_.assign(table_.empty() ? 1024 : 2 * table_.size(), Slot{0, 0});
    for (std::size_t w = 0; w < written_.size(); ++w) {
        std::string_view typeName = spanText(store_, written_[w].typeName);
        std::uint64_t hash = nameHash(typeName);
        find(hash, typeName) = Slot{highHalf(hash), static_cast<std::uint32_t>(w + 1)};
    }
}
