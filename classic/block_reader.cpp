#include "block_reader.h"

#include <cstring>

namespace block_reading {

namespace {

// The name when line is directive + prefix + name-bytes + ending, exactly.
bool matchNamedLine(std::string_view line, std::string_view directive, std::string_view prefix,
                    std::string_view ending, std::string_view& name)
{
    std::size_t head = directive.size() + prefix.size();
    if (line.size() < head + ending.size() || line.substr(0, directive.size()) != directive ||
        line.substr(directive.size(), prefix.size()) != prefix)
        return false;
    std::size_t end = head;
    while (end < line.size() && isIdentifierByte(line[end]))
        ++end;
    if (line.substr(end) != ending)
        return false;
    name = line.substr(directive.size(), end - directive.size());
    return true;
}

}  // namespace

bool isBlockStart(std::string_view line, std::string_view next, std::string_view prefix, std::string_view& name)
{
    std::string_view defined;
    return matchNamedLine(line, "#ifndef ", prefix, "", name) &&
           matchNamedLine(next, "#define ", prefix, " 1", defined);
}

int conditionalStep(std::string_view line, bool& directive)
{
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    directive = i < line.size() && line[i] == '#';
    if (!directive)
        return 0;
    ++i;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    std::size_t start = i;
    while (i < line.size() && isIdentifierByte(line[i]))
        ++i;
    std::string_view word = line.substr(start, i - start);
    if (word == "if" || word == "ifdef" || word == "ifndef")
        return 1;
    if (word == "endif")
        return -1;
    return 0;
}

std::string_view takeLine(std::string_view text, std::size_t& pos)
{
    std::string_view line = peekLine(text, pos);
    pos += line.size() + 1;
    if (pos > text.size())
        pos = text.size();
    return line;
}

std::string_view peekLine(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return {};
    const void* feed = std::memchr(text.data() + pos, '\n', text.size() - pos);
    std::size_t end = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - text.data()) : text.size();
    return text.substr(pos, end - pos);
}

}  // namespace block_reading
