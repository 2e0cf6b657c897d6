#include "wanted_list.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "program_state.h"
#include "text_mode_reader.h"

namespace {

// The C locale's white space, whatever the process locale is.
bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

void appendWantedNames(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlankByte(text[i]))
            ++i;
        std::size_t begin = i;
        while (i < text.size() && !isBlankByte(text[i]))
            ++i;
        if (i > begin)
            WantedNames.insert(WantedList.emplace_back(text.substr(begin, i - begin)));
    }
}

WantedListLoad loadWantedList(const char* path)
{
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        if (errno == ENOENT)
            return {true, ""};
        return {false, std::strerror(errno)};
    }
    // Read the whole file first so that a name is never cut by a block boundary.
    TextModeStream stream{file};
    std::string text;
    char buffer[8192];
    long got;
    while ((got = readTextMode(stream, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    int readErrno = errno;
    std::fclose(file);
    if (got < 0)
        return {false, std::strerror(readErrno)};
    appendWantedNames(text);
    return {true, ""};
}

// A lookup in WantedNames, not a walk of the list: a list of a million names
// made a header's few thousand block starts take seconds.
bool isWanted()
{
    return WantedList.empty() || WantedNames.count(CurrentExtension) != 0;
}

void markFound()
{
    if (!WantedList.empty())
        FoundNames.insert(*WantedNames.find(CurrentExtension));
}
