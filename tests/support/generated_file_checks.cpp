#include "generated_file_checks.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace {

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The length of the head parts when text starts with them one after the
// other; npos otherwise.
std::size_t headLength(std::string_view text, std::initializer_list<std::string_view> head)
{
    std::size_t at = 0;
    for (std::string_view part : head) {
        if (text.substr(at, part.size()) != part)
            return std::string_view::npos;
        at += part.size();
    }
    return at;
}

// text is a head of headLength bytes (npos: none), anything, then tail.
bool isFramed(std::string_view text, std::size_t headLength, std::string_view tail)
{
    return headLength != std::string_view::npos && text.size() >= headLength + tail.size() && endsWith(text, tail);
}

bool isIdentifier(std::string_view name)
{
    for (unsigned char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return !name.empty();
}

// type is "PFN<name in upper case>PROC" (ASCII letters only are raised).
bool isPointerTypeOf(std::string_view type, std::string_view name)
{
    constexpr std::string_view kHead = "PFN";
    constexpr std::string_view kTail = "PROC";
    if (type.size() != kHead.size() + name.size() + kTail.size() || !startsWith(type, kHead) || !endsWith(type, kTail))
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (type[kHead.size() + i] != ((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c))
            return false;
    }
    return true;
}

// text is head followed by tail.
bool isConcatenation(std::string_view text, std::string_view head, std::string_view tail)
{
    return text.size() == head.size() + tail.size() && startsWith(text, head) && endsWith(text, tail);
}

// Each name as often as it occurs, sorted once filled. The names view the
// checked text, which outlives them; nothing is copied, and a vector costs a
// few allocations where a map costs one per name.
using NameCounts = std::vector<std::string_view>;

NameCounts& sorted(NameCounts& names)
{
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t countOf(const NameCounts& names, std::string_view name)
{
    const auto [first, last] = std::equal_range(names.begin(), names.end(), name);
    return static_cast<std::size_t>(last - first);
}

// The lines of text, each without its line feed.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        visit(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

// The name of a pointer line "<type> <name><middle><rest>" whose name is an
// identifier and type its pointer type, or "" when the line is not one.
std::string_view pointerName(std::string_view line, std::string_view middle, std::size_t prefixLength)
{
    // Most lines of a source are stub lines; a pointer type starts with "PFN".
    if (line.size() < 3 || line[0] != 'P' || line[1] != 'F' || line[2] != 'N')
        return {};
    std::size_t blank = line.find(' ');
    std::size_t nameEnd = blank == std::string_view::npos ? blank : line.find(middle, blank + 1);
    if (nameEnd == std::string_view::npos)
        return {};
    std::string_view name = line.substr(blank + 1, nameEnd - blank - 1);
    if (!isIdentifier(name) || name.size() < prefixLength || !isPointerTypeOf(line.substr(0, blank), name))
        return {};
    return name;
}

// Names declared by "extern <type> <name>;" lines, with how often each is.
NameCounts declaredNames(std::string_view header, std::size_t prefixLength)
{
    NameCounts names;
    constexpr std::string_view kLead = "extern ";
    forEachLine(header, [&](std::string_view line) {
        if (line.substr(0, kLead.size()) != kLead || !endsWith(line, ";"))
            return;
        std::string_view rest = line.substr(kLead.size());  // "<type> <name>;"
        std::string_view name = pointerName(rest, ";", prefixLength);
        if (!name.empty() && rest.find(';') == rest.size() - 1)
            names.push_back(name);
    });
    return sorted(names);
}

// Names defined by "<type> <name> = Init<name without prefix>;" lines.
NameCounts definedNames(std::string_view source, std::size_t prefixLength)
{
    NameCounts names;
    forEachLine(source, [&](std::string_view line) {
        std::string_view name = pointerName(line, " = Init", prefixLength);
        if (!name.empty() && isConcatenation(line.substr(line.find(" = Init") + 7), name.substr(prefixLength), ";"))
            names.push_back(name);
    });
    return sorted(names);
}

// Names bound by a stub: "\tproc = (<type>)_GetProcAddress(\"<name>\");",
// the assert, and "\t<name> = proc;".
NameCounts boundNames(std::string_view source, std::size_t prefixLength)
{
    NameCounts names;
    constexpr std::string_view kLead = "\tproc = (";
    constexpr std::string_view kLookup = ")_GetProcAddress(\"";
    constexpr std::string_view kAssert = "\");\n\tassert(proc != NULL);\n\t";
    for (std::size_t at = source.find(kLead); at != std::string_view::npos; at = source.find(kLead, at + 1)) {
        std::size_t typeBegin = at + kLead.size();
        std::size_t typeEnd = source.find(kLookup, typeBegin);
        std::size_t nameEnd = typeEnd == std::string_view::npos ? typeEnd : source.find(kAssert, typeEnd);
        if (nameEnd == std::string_view::npos)
            continue;
        std::size_t nameBegin = typeEnd + kLookup.size();
        std::string_view name = source.substr(nameBegin, nameEnd - nameBegin);
        std::string_view type = source.substr(typeBegin, typeEnd - typeBegin);
        std::string_view store = source.substr(nameEnd + kAssert.size(), name.size() + 8);
        if (isIdentifier(name) && name.size() >= prefixLength && isPointerTypeOf(type, name) &&
            isConcatenation(store, name, " = proc;"))
            names.push_back(name);
    }
    return sorted(names);
}

// quorvi's own form (VariantProfile::pointerPrefix): the names that the
// header defines to their pointers, "#define <name> <prefix><name>", each
// right after the ';' of its pointer's declaration. A parameter text, which
// may hold line feeds and any line but one with a ';', cannot make one.
NameCounts macroNames(std::string_view header, std::string_view prefix)
{
    NameCounts names;
    constexpr std::string_view kLead = ";\n#define ";
    for (std::size_t at = header.find(kLead); at != std::string_view::npos; at = header.find(kLead, at + 1)) {
        const std::size_t begin = at + kLead.size();
        const std::size_t lineEnd = header.find('\n', begin);
        const std::string_view rest = header.substr(begin, lineEnd == std::string_view::npos ? lineEnd : lineEnd - begin);
        const std::size_t blank = rest.find(' ');
        if (blank == std::string_view::npos)
            continue;
        const std::string_view name = rest.substr(0, blank);
        if (isIdentifier(name) && isConcatenation(rest.substr(blank + 1), prefix, name))
            names.push_back(name);
    }
    return sorted(names);
}

// The identifiers that follow each lead and end where end first does after
// it, kept when keep(name, lead's position, end's position) holds.
template <typename Keep>
NameCounts namesAfter(std::string_view text, std::string_view lead, std::string_view end, Keep keep)
{
    NameCounts names;
    for (std::size_t at = text.find(lead); at != std::string_view::npos; at = text.find(lead, at + 1)) {
        const std::size_t nameBegin = at + lead.size();
        const std::size_t nameEnd = text.find(end, nameBegin);
        if (nameEnd == std::string_view::npos)
            continue;
        const std::string_view name = text.substr(nameBegin, nameEnd - nameBegin);
        if (isIdentifier(name) && keep(name, at, nameEnd))
            names.push_back(name);
    }
    return sorted(names);
}

// The names whose stub binds "<prefix><name>" to the lookup of "<name>" and
// asserts it found: ")<prefix>lookup(\"<name>\");\n\t\tassert(<prefix><name>
// != NULL);". Only these lines are read: the cast before them holds the
// return text, in which the input may put any byte but a blank.
NameCounts boundOwnFormNames(std::string_view source, std::string_view prefix)
{
    const std::string lookup = ")" + std::string(prefix) + "lookup(\"";
    return namesAfter(source, lookup, "\");\n", [&](std::string_view name, std::size_t, std::size_t nameEnd) {
        const std::string assertion = "\");\n\t\tassert(" + std::string(prefix) + std::string(name) + " != NULL);\n";
        return source.substr(nameEnd, assertion.size()) == assertion;
    });
}

// The names whose pointer is defined at its stub: "... *<prefix><name>)(...)
// = <prefix>init_<name>;", the declarator perhaps over several lines; the
// parameter text between the name and the initial value holds no ';'.
NameCounts definedOwnFormNames(std::string_view source, std::string_view prefix)
{
    const std::string initial = " = " + std::string(prefix) + "init_";
    return namesAfter(source, initial, ";\n", [&](std::string_view name, std::size_t at, std::size_t) {
        const std::size_t declarator = source.rfind("*" + std::string(prefix) + std::string(name) + ")", at);
        return declarator != std::string_view::npos && source.find(';', declarator) > at;
    });
}

}  // namespace

std::size_t headerOpeningLength(std::string_view header, const VariantProfile& p)
{
    if (p.headerFrameOpenChoiceCount == 0)
        return headLength(header, {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpen});
    for (std::size_t i = 0; i < p.headerFrameOpenChoiceCount; ++i) {
        const std::size_t length =
            headLength(header, {p.bannerText, p.separatorText, p.noticeText, p.headerFrameOpenChoices[i]});
        if (length != std::string_view::npos)
            return length;
    }
    return std::string_view::npos;
}

bool framesAreIntact(std::string_view header, std::string_view source, const VariantProfile& profile)
{
    const VariantProfile& p = profile;
    return isFramed(header, headerOpeningLength(header, p), p.headerFrameClose) &&
           isFramed(source, headLength(source, {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen}),
                    p.sourceFrameClose);
}

bool everyPointerHasOneStubAndOneDefinition(std::string_view header, std::string_view source,
                                            const VariantProfile& profile)
{
    const std::size_t prefix = profile.namePrefixLength;
    const bool ownForm = !profile.pointerPrefix.empty();
    const NameCounts declared = ownForm ? macroNames(header, profile.pointerPrefix) : declaredNames(header, prefix);
    const NameCounts bound = ownForm ? boundOwnFormNames(source, profile.pointerPrefix) : boundNames(source, prefix);
    const NameCounts defined = ownForm ? definedOwnFormNames(source, profile.pointerPrefix) : definedNames(source, prefix);
    for (auto first = declared.begin(); first != declared.end();) {
        const auto last = std::upper_bound(first, declared.end(), *first);
        const std::size_t count = static_cast<std::size_t>(last - first);
        if (countOf(bound, *first) != count || countOf(defined, *first) != count)
            return false;
        first = last;
    }
    return true;
}
