// The built-in registry and the search for a block by name.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "registry.h"
#include "registry_table.h"

namespace {

// The built-in registry with its blocks sorted by name, for find: it is
// asked once for every wanted name, and the registry is const, so the
// index never goes stale.
struct IndexedRegistry {
    Registry registry;
    std::vector<const RegistryBlock*> glByName, gles2ByName;
};

// Set once the built-in registry is read; find compares against it.
const IndexedRegistry* indexedBuiltIn = nullptr;

bool byName(const RegistryBlock* a, const RegistryBlock* b)
{
    return a->name < b->name;
}

// Stable, so that of two blocks of one name the first in the registry's order comes first.
std::vector<const RegistryBlock*> sortedByName(const std::vector<RegistryBlock>& blocks)
{
    std::vector<const RegistryBlock*> sorted;
    sorted.reserve(blocks.size());
    for (const RegistryBlock& block : blocks)
        sorted.push_back(&block);
    std::stable_sort(sorted.begin(), sorted.end(), byName);
    return sorted;
}

const RegistryBlock* searchSorted(const std::vector<const RegistryBlock*>& sorted, std::string_view name)
{
    auto at = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const RegistryBlock* block, std::string_view n) { return block->name < n; });
    return at != sorted.end() && (*at)->name == name ? *at : nullptr;
}

// The table's lines of blocks, and those of the parameter groups after them:
// only the debug form reads the groups, and every other run that asks the
// registry would pay for reading them.
std::string_view blockLines(std::string_view table)
{
    for (std::size_t begin = 0; begin < table.size();) {
        if (table.compare(begin, 2, "g ") == 0 || table.compare(begin, 2, "p ") == 0)
            return table.substr(0, begin);
        const std::size_t end = table.find('\n', begin);
        begin = end == std::string_view::npos ? table.size() : end + 1;
    }
    return table;
}

void readBuiltInText(std::string_view text, Registry& registry)
{
    std::string error;
    if (!readRegistryTable(text, registry, error)) {
        // Only a damaged build gets here: the tests read the same table.
        std::fprintf(stderr, "quorvi: the built-in registry table is damaged: %s\n", error.c_str());
        std::abort();
    }
}

IndexedRegistry readBuiltIn()
{
    IndexedRegistry indexed;
    readBuiltInText(blockLines(builtInRegistryTable()), indexed.registry);
    // The pointers survive the return: a moved vector keeps its elements where they are.
    indexed.glByName = sortedByName(indexed.registry.gl);
    indexed.gles2ByName = sortedByName(indexed.registry.gles2);
    return indexed;
}

}  // namespace

const RegistryBlock* Registry::find(RegistryApi api, std::string_view name) const
{
    if (indexedBuiltIn && this == &indexedBuiltIn->registry)
        return searchSorted(api == RegistryApi::Gl ? indexedBuiltIn->glByName : indexedBuiltIn->gles2ByName, name);
    for (const RegistryBlock& block : blocks(api))
        if (block.name == name)
            return &block;
    return nullptr;
}

const Registry& builtInParameterGroups()
{
    static const Registry groups = [] {
        Registry read;
        const std::string_view table = builtInRegistryTable();
        readBuiltInText(table.substr(blockLines(table).size()), read);
        return read;
    }();
    return groups;
}

const Registry& builtInRegistry()
{
    static const IndexedRegistry indexed = readBuiltIn();
    indexedBuiltIn = &indexed;
    return indexed.registry;
}
