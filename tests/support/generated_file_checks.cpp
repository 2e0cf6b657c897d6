#include "generated_file_checks.h"

#include <map>
#include <string_view>

namespace {

bool startsWith(std::string_view text, std::string_view head)
{
    return text.substr(0, head.size()) == head;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool isFramed(std::string_view text, const std::string& head, std::string_view tail)
{
    return text.size() >= head.size() + tail.size() && startsWith(text, head) && endsWith(text, tail);
}

bool isIdentifier(std::string_view name)
{
    for (unsigned char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return !name.empty();
}

std::string pointerType(std::string_view name)
{
    std::string type = "PFN";
    for (char c : name)
        type += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return type + "PROC";
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Names declared by well-formed lines, with how often each is declared.
std::map<std::string, std::size_t> declaredNames(std::string_view header, std::size_t prefixLength)
{
    std::map<std::string, std::size_t> names;
    constexpr std::string_view kLead = "\nextern ";
    for (std::size_t at = header.find(kLead); at != std::string_view::npos; at = header.find(kLead, at + 1)) {
        std::size_t begin = at + kLead.size();
        std::size_t end = header.find('\n', begin);
        std::string_view line = header.substr(begin, end == std::string_view::npos ? end : end - begin);
        std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || !endsWith(line, ";"))
            continue;
        std::string_view name = line.substr(blank + 1, line.size() - blank - 2);
        if (isIdentifier(name) && name.size() >= prefixLength && line.substr(0, blank) == pointerType(name))
            ++names[std::string(name)];
    }
    return names;
}

}  // namespace

bool framesAreIntact(const std::string& header, const std::string& source, const VariantProfile& profile)
{
    const std::string leading =
        std::string(profile.bannerText) + std::string(profile.separatorText) + std::string(profile.noticeText);
    return isFramed(header, leading + std::string(profile.headerFrameOpen), profile.headerFrameClose) &&
           isFramed(source, leading + std::string(profile.sourceFrameOpen), profile.sourceFrameClose);
}

bool everyPointerHasOneStubAndOneDefinition(const std::string& header, const std::string& source,
                                            const VariantProfile& profile)
{
    for (const auto& [name, count] : declaredNames(header, profile.namePrefixLength)) {
        const std::string type = pointerType(name);
        const std::string binding = "\tproc = (" + type + ")_GetProcAddress(\"" + name +
                                    "\");\n\tassert(proc != NULL);\n\t" + name + " = proc;\n";
        const std::string definition =
            "\n" + type + " " + name + " = Init" + name.substr(profile.namePrefixLength) + ";\n";
        if (occurrences(source, binding) != count || occurrences(source, definition) != count)
            return false;
    }
    return true;
}
