#include "entry_pairing.h"

#include <algorithm>

namespace {

using Named = PairingScratch::Named;

bool before(const Named& a, const Named& b)
{
    if (a.hash != b.hash)
        return a.hash < b.hash;
    if (a.name != b.name)
        return a.name < b.name;
    return a.index < b.index;
}

std::string leftOut(const RawBlock& raw, std::string_view name, std::string_view why)
{
    return raw.name + ": " + std::string(name) + " left out: " + std::string(why);
}

// The declarations' names with their indexes, sorted by hash, name and
// index, so that a lookup is a binary search and repeats lie together.
void sortNames(const RawBlock& raw, const std::vector<Declaration>& declarations, std::vector<Named>& sorted)
{
    sorted.clear();
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        std::string_view name = spanText(raw.arena, declarations[i].name);
        sorted.push_back(Named{nameHash(name), name, i});
    }
    std::sort(sorted.begin(), sorted.end(), before);
}

// Flags every declaration whose name an earlier one already has.
void flagRepeats(const std::vector<Named>& sorted, std::vector<char>& repeated)
{
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].hash == sorted[i - 1].hash && sorted[i].name == sorted[i - 1].name)
            repeated[sorted[i].index] = 1;
}

// The index of the first typedef named name, or npos.
std::size_t findTypedef(const std::vector<Named>& sorted, std::string_view name)
{
    auto found = std::lower_bound(sorted.begin(), sorted.end(), Named{nameHash(name), name, 0}, before);
    return found != sorted.end() && found->name == name ? found->index : std::string_view::npos;
}

}  // namespace

// FNV-1a: the names share long prefixes (PFNGL...), so they are sorted and
// searched by a hash first.
std::uint64_t nameHash(std::string_view name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

void pairEntries(const RawBlock& raw, const NameSet& skip, std::vector<std::string>& warnings,
                 std::vector<Entry>& entries, PairingScratch& scratch)
{
    entries.clear();
    scratch.prototypeRepeated.assign(raw.prototypes.size(), 0);
    sortNames(raw, raw.prototypes, scratch.sorted);
    flagRepeats(scratch.sorted, scratch.prototypeRepeated);

    // The second and later typedefs of a name count as used, with a warning.
    scratch.typedefUsed.assign(raw.typedefs.size(), 0);
    sortNames(raw, raw.typedefs, scratch.sorted);
    flagRepeats(scratch.sorted, scratch.typedefUsed);
    for (std::size_t i = 0; i < raw.typedefs.size(); ++i)
        if (scratch.typedefUsed[i])
            warnings.push_back(leftOut(raw, spanText(raw.arena, raw.typedefs[i].name), "a second typedef of that name"));

    for (std::size_t p = 0; p < raw.prototypes.size(); ++p) {
        const Declaration& prototype = raw.prototypes[p];
        std::string_view name = spanText(raw.arena, prototype.name);
        if (scratch.prototypeRepeated[p]) {
            warnings.push_back(leftOut(raw, name, "a second prototype of that name"));
            continue;
        }
        scratch.typeName.clear();
        appendPointerTypeName(scratch.typeName, name);
        // Headers list the typedefs in prototype order: try that place first.
        bool inPlace = p < raw.typedefs.size() && scratch.typedefUsed[p] != 1 &&
                       spanText(raw.arena, raw.typedefs[p].name) == scratch.typeName;
        std::size_t found = inPlace ? p : findTypedef(scratch.sorted, scratch.typeName);
        const Declaration* pointer = found == std::string_view::npos ? nullptr : &raw.typedefs[found];
        // Names that differ only in case share a typedef name; the first takes it.
        bool taken = pointer != nullptr && scratch.typedefUsed[found] == 2;
        if (pointer != nullptr && !taken)
            scratch.typedefUsed[found] = 2;
        if (!skip.empty() && skip.count(std::string(name)))
            continue;
        if (taken)
            warnings.push_back(leftOut(raw, name, "its typedef " + scratch.typeName + " is an earlier prototype's"));
        else if (prototype.problem.size != 0)
            warnings.push_back(leftOut(raw, name, spanText(raw.arena, prototype.problem)));
        else if (pointer == nullptr)
            warnings.push_back(leftOut(raw, name, "no typedef " + scratch.typeName));
        else if (pointer->problem.size != 0)
            warnings.push_back(leftOut(raw, name, spanText(raw.arena, pointer->problem)));
        else
            entries.push_back(Entry{prototype.name, pointer->name, pointer->returnType, pointer->parameters});
    }
    for (std::size_t i = 0; i < raw.typedefs.size(); ++i)
        if (!scratch.typedefUsed[i])
            warnings.push_back(leftOut(raw, spanText(raw.arena, raw.typedefs[i].name), "no prototype"));
}
