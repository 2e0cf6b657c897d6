#include "debug_token_names.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace {

// The registry's vendor and author tags that end the names of extension tokens.
constexpr std::string_view kVendorTags[] = {
    "3DFX", "3DL",  "AMD",   "ANDROID", "ANGLE", "APPLE",  "ARB",   "ARM",  "ATI",    "CHROMIUM", "DMP",
    "EXT",  "FJ",   "GREMEDY", "HP",    "HUAWEI", "I3D",   "IBM",   "IMG",  "INGR",   "INTEL",    "KHR",
    "MESA", "MESAX", "MTK",   "NOK",    "NV",    "NVX",    "OES",   "OML",  "OVR",    "PGI",      "QCOM",
    "REND", "S3",   "SEC",   "SGI",     "SGIS",  "SGIX",   "SUN",   "SUNX", "VIV",    "WIN",
};

std::string_view trimmedLine(std::string_view line)
{
    const std::string_view blanks = " \t\r";
    const std::size_t begin = line.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return line.substr(begin, line.find_last_not_of(blanks) - begin + 1);
}

// The word after a directive's name ("#define GL_X 0x1" with directive
// "define"), and what follows it in rest; empty when the line is not one.
std::string_view directiveWord(std::string_view line, std::string_view directive, std::string_view& rest)
{
    line = trimmedLine(line);
    if (line.empty() || line[0] != '#')
        return {};
    line = trimmedLine(line.substr(1));
    if (line.substr(0, directive.size()) != directive || line.size() == directive.size() ||
        (line[directive.size()] != ' ' && line[directive.size()] != '\t'))
        return {};
    line = trimmedLine(line.substr(directive.size()));
    const std::size_t end = std::min(line.find_first_of(" \t"), line.size());
    rest = trimmedLine(line.substr(end));
    return line.substr(0, end);
}

// A literal of 32 bits or fewer, decimal or hex, with an optional u, l or
// ul suffix; false for anything else (a cast, another macro, a wider value).
bool literalValue(std::string_view text, std::uint32_t& value)
{
    while (!text.empty() && (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L'))
        text.remove_suffix(1);
    return tokenValue(text, value);
}

// The first name of a value, unless it has a vendor's suffix and this one
// has none.
void choose(std::map<std::uint32_t, std::string>& chosen, std::uint32_t value, std::string_view name)
{
    auto [place, added] = chosen.emplace(value, std::string(name));
    if (!added && hasVendorSuffix(place->second) && !hasVendorSuffix(name))
        place->second = std::string(name);
}

std::vector<DebugToken> tokensOf(const std::map<std::uint32_t, std::string>& chosen)
{
    std::vector<DebugToken> tokens;
    for (const auto& [value, name] : chosen)
        tokens.push_back({value, name});
    return tokens;
}

// Each value's chosen name in the headers: the first unsuffixed, else the first.
std::vector<DebugToken> headerTokens(const std::vector<NamedText>& headers)
{
    std::map<std::uint32_t, std::string> chosen;
    for (const NamedText& header : headers) {
        std::string_view guarded;  // the name of the #ifndef just before
        std::string_view text = header.text;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            std::string_view rest;
            const std::string_view undefined = directiveWord(line, "ifndef", rest);
            std::string_view name = directiveWord(line, "define", rest);
            std::uint32_t value = 0;
            // A block's guard, "#ifndef GL_ARB_x" then "#define GL_ARB_x 1", names no token.
            const bool token = name.substr(0, 3) == "GL_" && name != guarded && literalValue(rest, value);
            guarded = undefined;
            if (!token)
                continue;
            choose(chosen, value, name);
        }
    }
    return tokensOf(chosen);
}

}  // namespace

bool hasVendorSuffix(std::string_view token)
{
    const std::size_t underscore = token.rfind('_');
    if (underscore == std::string_view::npos)
        return false;
    const std::string_view last = token.substr(underscore + 1);
    return std::find(std::begin(kVendorTags), std::end(kVendorTags), last) != std::end(kVendorTags);
}

DebugNames debugNamesOf(const std::vector<NamedText>& headers, const Registry* registry)
{
    DebugNames names;
    names.tokens = headerTokens(headers);
    if (!registry)
        return names;
    std::unordered_map<std::string, int> groupIndex;
    for (const RegistryGroup& group : registry->groups) {
        std::map<std::uint32_t, std::string> chosen;
        for (const RegistryToken& token : group.tokens)
            choose(chosen, token.value, token.name);
        groupIndex.emplace(group.name, static_cast<int>(names.groups.size()));
        names.groups.push_back({group.name, tokensOf(chosen)});
    }
    for (const RegistryParameters& command : registry->parameters) {
        std::vector<int>& groups = names.parameterGroups[command.command];
        for (const std::string& group : command.groups) {
            const auto found = groupIndex.find(group);
            groups.push_back(found == groupIndex.end() ? -1 : found->second);
        }
    }
    return names;
}
