#include "entry_pairing.h"

#include <unordered_map>

namespace {

std::string leftOut(const RawBlock& raw, const std::string& name, const std::string& why)
{
    return raw.name + ": " + name + " left out: " + why;
}

}  // namespace

Block pairEntries(const RawBlock& raw, const NameSet& skip, std::vector<std::string>& warnings)
{
    Block block{raw.name, {}};
    std::unordered_map<std::string, std::size_t> typedefIndex;
    std::vector<bool> typedefUsed(raw.typedefs.size(), false);
    for (std::size_t i = 0; i < raw.typedefs.size(); ++i) {
        const std::string& name = raw.typedefs[i].name;
        if (!typedefIndex.emplace(name, i).second) {
            typedefUsed[i] = true;
            warnings.push_back(leftOut(raw, name, "a second typedef of that name"));
        }
    }
    std::unordered_set<std::string> seen;
    for (const Declaration& prototype : raw.prototypes) {
        if (!seen.insert(prototype.name).second) {
            warnings.push_back(leftOut(raw, prototype.name, "a second prototype of that name"));
            continue;
        }
        std::string typeName = pointerTypeName(prototype.name);
        auto found = typedefIndex.find(typeName);
        const Declaration* pointer = nullptr;
        if (found != typedefIndex.end()) {
            pointer = &raw.typedefs[found->second];
            typedefUsed[found->second] = true;
        }
        if (skip.count(prototype.name))
            continue;
        if (!prototype.problem.empty())
            warnings.push_back(leftOut(raw, prototype.name, prototype.problem));
        else if (pointer == nullptr)
            warnings.push_back(leftOut(raw, prototype.name, "no typedef " + typeName));
        else if (!pointer->problem.empty())
            warnings.push_back(leftOut(raw, prototype.name, pointer->problem));
        else
            block.entries.push_back(Entry{prototype.name, pointer->returnType, pointer->parameters});
    }
    for (std::size_t i = 0; i < raw.typedefs.size(); ++i)
        if (!typedefUsed[i])
            warnings.push_back(leftOut(raw, raw.typedefs[i].name, "no prototype"));
    return block;
}
