/*
 * Turns the wanted names and version into the list of blocks for the generators, gathering
 * messages instead of stopping at the first problem. A name passes a byte check, the header
 * lookup, and then the checks for a compatibility-only or an empty block; one that fails the
 * lookup gets a hint at the likely way out. The version's blocks join after the names, and
 * duplicates are dropped last. The header's entry point counts must be filled in before this runs,
 * since the warnings rest on them.
 */
#include "name_selection.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "arguments.h"
#include "message_text.h"
#include "option_words.h"
#include "probe_source.h"

namespace {

bool startsWith(std::string_view text, std::string_view start)
{
    // substr stops at the text's end, so a text shorter than start compares unequal.
    return text.substr(0, start.size()) == start;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The block that name most likely means: the same but for case, else the
// closest within two edits, both ignoring case.
const HeaderBlock* nearMatch(const std::string& name, const ConvertedHeader& header)
{
    const std::string wanted = lowered(name);
    const HeaderBlock* best = nullptr;
    // Starting at 3 lets distances 0 to 2 pass. Each hit tightens the limit: after a block at
    // distance 2 only 1 or 0 can win, so the first of equally near blocks stays.
    std::size_t bestDistance = 3;
    for (const HeaderBlock& block : header.blocks) {
        std::size_t distance = editDistance(wanted, lowered(block.name), bestDistance - 1);
        if (distance < bestDistance) {
            best = &block;
            bestDistance = distance;
        }
    }
    return best;
}

// A name that cannot be a block name at all.
std::optional<std::string> malformed(const std::string& name)
{
    // An empty name passes this loop and is left to the header lookup. A tab is also below 0x21,
    // so the white space test must come first for it to get the fitting message.
    for (char c : name) {
        if (std::isspace(static_cast<unsigned char>(c)))
            return "wanted name '" + printable(name) + "' holds white space";
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return "wanted name '" + printable(name) + "' holds bytes outside printable ASCII";
    }
    return std::nullopt;
}

void addVersionBlocks(const std::string& version, const ConvertedHeader& header, const Variant& variant,
                      const std::string& headerName, Selection& selection)
{
    const std::string option = optionWord(variant.versionOption) + " " + version;
    // A variant without a checker skips this test; a wrong version then fails below as a block the
    // header lacks.
    if (variant.isKnownVersion && !variant.isKnownVersion(version)) {
        selection.errors.push_back(option + ": the versions are " + std::string(variant.knownVersions));
        return;
    }
    const std::string_view prefix = variant.versionBlockPrefix;
    std::string block = std::string(prefix) + version;
    // With the prefix GL_VERSION_, version 4.6 becomes GL_VERSION_4_6.
    std::replace(block.begin(), block.end(), '.', '_');
    // A header without the asked version's own block is an error, not a loader of the older
    // versions it does have.
    if (!header.find(block)) {
        // An empty name ranks as -1, below the version blocks, so newest stays empty when the
        // header has none and the message leaves that part out.
        std::string newest;
        for (const HeaderBlock& candidate : header.blocks) {
            if (versionOfBlock(candidate.name, prefix) > versionOfBlock(newest, prefix))
                newest = candidate.name;
        }
        selection.errors.push_back(option + ": " + headerName + " has no block " + block +
                                   (newest.empty() ? "" : " (its newest is " + newest + ")") +
                                   (variant.headerOfVersion ? "; " + variant.headerOfVersion(version) + " has it" : ""));
        return;
    }
    const long last = versionNumber(version);
    for (const HeaderBlock& candidate : header.blocks) {
        // For version 3.3, GL_VERSION_3_3 counts as 3003 and is taken, while GL_VERSION_4_0 at
        // 4000 is not. Names that are no version block give -1 and stay out.
        long v = versionOfBlock(candidate.name, prefix);
        if (v >= variant.firstVersion && v <= last)
            selection.names.push_back(candidate.name);
    }
}

// A version block of GL given to quorvi gles, or of GL ES to quorvi gl: the
// header's own block of that version, if it has one, and the command for it.
std::string siblingVersionHint(const std::string& name, const ConvertedHeader& header, const Variant& variant)
{
    // Variants other than GL ES all get GL ES as their sibling; the prefix test that follows turns
    // away those without version blocks.
    const Variant& sibling = &variant == &kEsVariant ? kGlVariant : kEsVariant;
    if (variant.versionBlockPrefix.empty() || !startsWith(name, sibling.versionBlockPrefix))
        return "";
    // Under quorvi gl, GL_ES_VERSION_3_0 leaves 3_0 and becomes GL_VERSION_3_0, which the hint
    // names only if the header holds it.
    const std::string own = std::string(variant.versionBlockPrefix) + name.substr(sibling.versionBlockPrefix.size());
    return "; " + std::string(sibling.versionBlockPrefix) + "M_N blocks are for quorvi " +
           std::string(sibling.command) + (header.find(own) ? "; the header has " + own : "");
}

// A wanted extension that gives the loader nothing, and why; empty when
// there is nothing to tell.
std::string emptyBlockWarning(const HeaderBlock& block, bool probe, const Registry* registry,
                              const std::string& headerName)
{
    // A negative count means that the registry does not list the block, unlike 0, which means that
    // it lists the block without functions.
    if (!registry || block.registryCommands < 0) {
        std::string text = block.name + " holds no entry point in " + headerName;
        if (!registry)
            return text + ": the loader gets nothing from it";
        return text + ", and the registry does not know it: a newer gl.xml, given with " + optionWord("--registry") +
                      ", may list its functions";
    }
    // Only this case is silenced by probe, whose user wants the block's flag even when there is
    // nothing to load.
    if (block.registryCommands == 0)
        return probe ? "" : block.name + " defines only tokens: the loader needs nothing for it";
    return block.name + " gets no entry point: " + headerName + " has none of the " +
           std::to_string(block.registryCommands) +
           " functions the registry lists for it, or " + optionWord("--skip-declared-in") + " leaves them out";
}

}  // namespace

std::string unknownNameHint(const std::string& name, const ConvertedHeader& header, const Variant& variant,
                            const Registry* registry)
{
    // The first hint that applies is the answer, so the exact ones stand before the spelling
    // search, which a merely similar block can satisfy.
    if (std::string hint = otherCommandHint(name, variant); !hint.empty())
        return hint;
    if (std::string hint = siblingVersionHint(name, header, variant); !hint.empty())
        return hint;
    const bool prefixed = startsWith(name, variant.blockPrefix);
    if (!prefixed && header.find(std::string(variant.blockPrefix) + name))
        return "; the header has " + std::string(variant.blockPrefix) + name;
    // The prefix is added before measuring: a missing GL_ alone would cost three edits, more than
    // the two allowed.
    const HeaderBlock* near = nearMatch(prefixed ? name : std::string(variant.blockPrefix) + name, header);
    if (near)
        return "; did you mean " + near->name + "?";
    if (!prefixed)
        return "; block names start with " + std::string(variant.blockPrefix);
    // A variant with a closing hint of its own does not ask the registry. With neither, the
    // returned hint is empty and the message ends at the header's name.
    if (registry && variant.unmatchedNameHint.empty()) {
        if (registry->find(RegistryApi::Gl, name))
            return "; the registry knows it: a newer header has its functions";
        return "; neither the header nor the registry knows it: a newer header, and a newer gl.xml given "
               "with " + optionWord("--registry") + ", may";
    }
    return std::string(variant.unmatchedNameHint);
}

// A bad name does not end the loop, so one run reports them all. The names list may be partly
// filled even then: the caller must look at errors before using it.
Selection selectBlocks(const Wanted& wanted, const ConvertedHeader& header, const Variant& variant,
                       const std::string& headerName, const Registry* registry)
{
    Selection selection;
    std::vector<std::string> unknown;
    std::unordered_set<std::string> given;  // a name given twice is looked at, and reported, once
    for (const std::string& name : wanted.names) {
        if (!given.insert(name).second)
            continue;
        if (std::optional<std::string> problem = malformed(name)) {
            selection.errors.push_back(*problem);
            continue;
        }
        const HeaderBlock* block = header.find(name);
        if (!block) {
            std::string message = "wanted name '" + name + "' names no block of " + headerName +
                                  unknownNameHint(name, header, variant, registry);
            (wanted.warnUnknown ? selection.warnings : selection.errors).push_back(message);
            selection.unknownNames = selection.unknownNames || !wanted.warnUnknown;
            unknown.push_back(name);
            continue;
        }
        if (wanted.coreProfile && block->compatibilityOnly)
            selection.warnings.push_back(name + " is an extension of the compatibility profile only: the registry "
                                                "gives it no core profile, and a core context may not offer it");
        // Version blocks are exempt from this warning, even when they have no entry point.
        if (block->entryPoints == 0 && versionOfBlock(name, variant.versionBlockPrefix) < 0) {
            if (std::string warning = emptyBlockWarning(*block, wanted.probe, registry, headerName); !warning.empty())
                selection.warnings.push_back(warning);
        }
        selection.names.push_back(name);
    }
    if (wanted.version)
        addVersionBlocks(*wanted.version, header, variant, headerName, selection);
    // Only unknown names wanted: the loader is empty, not every block.
    if (selection.names.empty() && !unknown.empty())
        selection.names = unknown;
    // Wanting GL_VERSION_1_2 by name beside version 3.3 lists it twice; the first place is kept.
    // The set is captured by reference, so copies of the predicate made by remove_if share it.
    std::unordered_set<std::string> seen;
    selection.names.erase(std::remove_if(selection.names.begin(), selection.names.end(),
                                         [&](const std::string& name) { return !seen.insert(name).second; }),
                          selection.names.end());
    return selection;
}

std::size_t editDistance(const std::string& a, const std::string& b, std::size_t limit)
{
    // The distance is at least the difference in length, so this exit needs no table. Past it the
    // full distance is computed and may exceed limit + 1; callers compare against the limit.
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit)
        return limit + 1;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    // One row serves as the whole table: before round i, row[j] is the distance from the first i -
    // 1 characters of a to the first j of b. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1,
    // and the result is 1.
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, as the next column needs it as its diagonal.
            std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

long versionOfBlock(const std::string& name, std::string_view lead)
{
    if (lead.empty())
        return -1;
    const BlockVersion version = blockVersion(name, lead);
    // Version 0.0 stands for a name that did not parse. Otherwise 4.6 gives 4006, so plain
    // comparison orders versions while minor stays below 1000.
    return version.major == 0 && version.minor == 0 ? -1 : version.major * 1000L + version.minor;
}
