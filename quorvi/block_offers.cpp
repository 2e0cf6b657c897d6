#include "block_offers.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "name_selection.h"

namespace {

using NameViews = std::unordered_set<std::string_view>;

// What the core profile of a version leaves out: the commands that the
// versions up to it name but that its core profile no longer has, and the
// compatibility-only ones of each extension.
struct CoreProfile {
    NameViews named;  // by the versions up to the profile's
    NameViews kept;   // of those, the ones the core profile has
};

CoreProfile coreProfileOf(const Registry& registry, RegistryApi api, long version)
{
    CoreProfile core;
    for (const RegistryBlock& block : registry.blocks(api)) {
        // Only GL has profiles.
        if (!block.version || (version > 0 && versionOfBlock(block.name, "GL_VERSION_") > version))
            continue;
        // In the registry's order: a later version's require brings back
        // what an earlier one removed.
        for (const RegistryCommand& command : block.commands) {
            core.named.insert(command.name);
            if (command.profile == CommandProfile::Both || command.profile == CommandProfile::CoreOnly)
                core.kept.insert(command.name);
            else if (command.profile == CommandProfile::RemovedFromCore)
                core.kept.erase(command.name);
        }
    }
    return core;
}

bool leftOutOfCore(std::string_view name, const RegistryBlock* block, const CoreProfile& core)
{
    if (core.named.count(name))
        return !core.kept.count(name);
    if (block) {
        for (const RegistryCommand& command : block->commands) {
            if (command.name == name)
                return command.profile == CommandProfile::CompatibilityOnly;
        }
    }
    return false;
}

bool inProfile(const RegistryCommand& command, bool core)
{
    if (command.profile == CommandProfile::RemovedFromCore)
        return false;
    return !core || command.profile != CommandProfile::CompatibilityOnly;
}

// Whether entry lies in block's own list.
bool isOwn(const ClassicEntry* entry, const ClassicBlock& block)
{
    return !block.entries.empty() && entry >= &block.entries.front() && entry <= &block.entries.back();
}

BlockOffer offerOf(const ClassicBlock& block, const RegistryUse& use, const CoreProfile* core,
                   const std::unordered_map<std::string_view, const ClassicEntry*>& typed)
{
    BlockOffer offer;
    const RegistryBlock* known = use.registry ? use.registry->find(use.api, block.name) : nullptr;
    // The conversion leaves a repeated entry point out of a block, so the
    // block's own entry points are each there once.
    for (const ClassicEntry& entry : block.entries) {
        if (!core || !leftOutOfCore(entry.name, known, *core))
            offer.entries.push_back(&entry);
    }
    offer.own = offer.entries.size();
    if (!known)
        return offer;
    offer.compatibilityOnly = known->compatibilityOnly;
    for (const RegistryCommand& command : known->commands)
        offer.registryCommands += inProfile(command, core != nullptr);
    offer.status = known->commands.empty() ? RegistryStatus::TokensOnly : RegistryStatus::Commands;
    // A version block is the header's own listing of the version; only
    // extensions gain the functions the header lists under another block.
    if (known->version)
        return offer;
    for (const RegistryCommand& command : known->commands) {
        auto at = typed.find(command.name);
        if (!inProfile(command, core != nullptr) || at == typed.end() || isOwn(at->second, block) ||
            (core && leftOutOfCore(command.name, known, *core)))
            continue;
        // A name the registry gives twice, once per profile, is added once.
        if (std::find(offer.entries.begin() + static_cast<std::ptrdiff_t>(offer.own), offer.entries.end(),
                      at->second) == offer.entries.end())
            offer.entries.push_back(at->second);
    }
    return offer;
}

}  // namespace

HeaderOffers offersOf(const ConvertedHeader& header, const RegistryUse& use)
{
    HeaderOffers offers;
    offers.dialect = header.dialect;
    offers.blocks = readClassicBlocks(header.classicText, *header.dialect);
    std::unordered_map<std::string_view, const ClassicEntry*> typed;
    for (const ClassicBlock& block : offers.blocks) {
        for (const ClassicEntry& entry : block.entries)
            typed.emplace(entry.name, &entry);
    }
    CoreProfile core;
    if (use.core && use.registry)
        core = coreProfileOf(*use.registry, use.api, use.coreVersion);
    for (const ClassicBlock& block : offers.blocks)
        offers.offers.push_back(offerOf(block, use, use.core && use.registry ? &core : nullptr, typed));
    return offers;
}

void countOffers(ConvertedHeader& header, const HeaderOffers& offers)
{
    std::unordered_map<std::string_view, const BlockOffer*> byName;
    for (std::size_t i = 0; i < offers.blocks.size(); ++i)
        byName.emplace(offers.blocks[i].name, &offers.offers[i]);
    for (HeaderBlock& block : header.blocks) {
        auto at = byName.find(block.name);
        if (at == byName.end())
            continue;
        block.entryPoints = at->second->entries.size();
        block.registryCommands =
            at->second->status == RegistryStatus::Unknown ? -1 : static_cast<long>(at->second->registryCommands);
        block.compatibilityOnly = at->second->compatibilityOnly;
    }
}

namespace {

// The block as the loader declares it and as the companion sees it.
struct BlockTexts {
    ClassicBlock loader;
    ClassicBlock probe;
};

// Each wanted block's entries for the two texts, in header order.
std::vector<BlockTexts> wantedBlockTexts(const HeaderOffers& offers, const NameViews& wanted)
{
    NameViews listed;  // where a wanted block of the header lists them
    for (std::size_t i = 0; i < offers.blocks.size(); ++i) {
        if (wanted.empty() || wanted.count(offers.blocks[i].name)) {
            for (std::size_t j = 0; j < offers.offers[i].own; ++j)
                listed.insert(offers.offers[i].entries[j]->name);
        }
    }
    std::vector<BlockTexts> texts;
    NameViews declared;
    for (std::size_t i = 0; i < offers.blocks.size(); ++i) {
        const ClassicBlock& block = offers.blocks[i];
        if (!wanted.empty() && !wanted.count(block.name)) {
            texts.push_back({block, block});
            continue;
        }
        const BlockOffer& offer = offers.offers[i];
        BlockTexts both{{block.name, {}}, {block.name, {}}};
        for (std::size_t j = 0; j < offer.entries.size(); ++j) {
            const ClassicEntry& entry = *offer.entries[j];
            both.probe.entries.push_back(entry);
            if (j < offer.own || (!listed.count(entry.name) && declared.insert(entry.name).second))
                both.loader.entries.push_back(entry);
        }
        texts.push_back(std::move(both));
    }
    return texts;
}

bool sameEntries(const ClassicBlock& a, const ClassicBlock& b)
{
    if (a.entries.size() != b.entries.size())
        return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i].name != b.entries[i].name)
            return false;
    }
    return true;
}

// The classic text of the blocks that one of the two texts has; the header's
// own text where no block differs from the header's.
std::string textOf(const ConvertedHeader& header, const HeaderOffers& offers, const std::vector<BlockTexts>& blocks,
                   ClassicBlock BlockTexts::*which)
{
    bool same = true;
    for (std::size_t i = 0; i < blocks.size() && same; ++i)
        same = sameEntries(blocks[i].*which, offers.blocks[i]);
    if (same)
        return header.classicText;
    std::string text;
    text.reserve(header.classicText.size() + header.classicText.size() / 8);
    for (const BlockTexts& block : blocks)
        appendClassicText(text, block.*which, *offers.dialect);
    return text;
}

}  // namespace

GeneratorTexts generatorTexts(const ConvertedHeader& header, const HeaderOffers& offers,
                              const std::vector<std::string>& wanted, bool probe)
{
    const std::vector<BlockTexts> blocks = wantedBlockTexts(offers, NameViews(wanted.begin(), wanted.end()));
    GeneratorTexts texts;
    texts.loader = textOf(header, offers, blocks, &BlockTexts::loader);
    if (probe)
        texts.probe = textOf(header, offers, blocks, &BlockTexts::probe);
    return texts;
}
