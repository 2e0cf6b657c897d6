// The registry table's text. One line per block, its fields parted by single
// spaces: the API (gl or gles2), v for a version, x for an extension or c
// for a GL extension of the compatibility profile only, the block's name,
// then its commands in the registry's order, each after a mark of its
// profile unless it is in both:
//
//   gl v GL_VERSION_3_2 glDrawElementsBaseVertex ... -glBegin -glEnd ...
//   gl x GL_ARB_robustness glGetGraphicsResetStatusARB ... *glGetnMapdvARB ...
//   gl c GL_ARB_vertex_program glVertexAttrib1dARB ...
//   gles2 x GL_OES_depth24
//
// The marks: * compatibility profile only, + core profile only, - removed
// from the core profile. Names are identifiers, so neither a space nor a
// mark can occur in one, and each line of the text has one reading only;
// the gl lines come before the gles2 lines, so the whole text has one too.
//
// After the blocks, the parameter groups: a line per group, its tokens each
// with its value in upper-case hex, and a line per command, the group of
// each parameter up to the last that has one, "-" for none:
//
//   g BufferTargetARB GL_ARRAY_BUFFER=0x8892 GL_ELEMENT_ARRAY_BUFFER=0x8893 ...
//   p glBindBuffer BufferTargetARB
//   p glBufferData BufferTargetARB - - BufferUsageARB
//
// The group lines come before the command lines, and a value has one
// spelling ("0x" and no leading zero), so these have one reading too.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "registry.h"

namespace {

constexpr std::pair<CommandProfile, char> kMarks[] = {
    {CommandProfile::CompatibilityOnly, '*'},
    {CommandProfile::CoreOnly, '+'},
    {CommandProfile::RemovedFromCore, '-'},
};

std::string hexValue(std::uint32_t value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    return "0x" + digits;
}

void appendGroups(std::string& text, const Registry& registry)
{
    for (const RegistryGroup& group : registry.groups) {
        text += "g " + group.name;
        for (const RegistryToken& token : group.tokens)
            text += " " + token.name + "=" + hexValue(token.value);
        text += '\n';
    }
    for (const RegistryParameters& command : registry.parameters) {
        text += "p " + command.command;
        for (const std::string& group : command.groups)
            text += " " + (group.empty() ? std::string("-") : group);
        text += '\n';
    }
}

void appendBlocks(std::string& text, std::string_view api, const std::vector<RegistryBlock>& blocks)
{
    for (const RegistryBlock& block : blocks) {
        text += api;
        text += block.version ? " v " : block.compatibilityOnly ? " c " : " x ";
        text += block.name;
        for (const RegistryCommand& command : block.commands) {
            text += ' ';
            for (const auto& [profile, mark] : kMarks)
                if (command.profile == profile)
                    text += mark;
            text += command.name;
        }
        text += '\n';
    }
}

struct TableReading {
    Registry registry;
    std::vector<std::pair<std::string_view, CommandProfile>> lineCommands;  // reused from line to line
};

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    fields.reserve(1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), ' ')));
    std::size_t begin = 0;
    while (true) {
        const std::size_t space = line.find(' ', begin);
        fields.push_back(line.substr(begin, space - begin));
        if (space == std::string_view::npos)
            return fields;
        begin = space + 1;
    }
}

// The command after its mark, if any; false for a field that is not one.
bool readCommand(std::string_view field, RegistryCommand& command)
{
    command.profile = CommandProfile::Both;
    for (const auto& [profile, mark] : kMarks) {
        if (!field.empty() && field[0] == mark) {
            command.profile = profile;
            field.remove_prefix(1);
            break;
        }
    }
    if (!isRegistryName(field))
        return false;
    command.name = std::string(field);
    return true;
}

// "NAME=0x8892", the value in the one spelling appendGroups writes.
bool readToken(std::string_view field, RegistryToken& token)
{
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos || !isRegistryName(field.substr(0, equals)))
        return false;
    const std::string_view hex = field.substr(equals + 1);
    if (hex.size() < 3 || hex.size() > 10 || hex.substr(0, 2) != "0x" || (hex[2] == '0' && hex.size() > 3) ||
        hex.find_first_not_of("0123456789ABCDEF", 2) != std::string_view::npos)
        return false;
    token.name = std::string(field.substr(0, equals));
    token.value = static_cast<std::uint32_t>(std::stoul(std::string(hex.substr(2)), nullptr, 16));
    return true;
}

bool readGroupLine(const std::vector<std::string_view>& fields, TableReading& reading, std::string& reason)
{
    Registry& registry = reading.registry;
    if (!registry.parameters.empty()) {
        reason = "group " + std::string(fields[1]) + " after the commands' parameters";
        return false;
    }
    RegistryGroup group{std::string(fields[1]), {}};
    group.tokens.resize(fields.size() - 2);
    for (std::size_t i = 2; i < fields.size(); ++i) {
        if (!readToken(fields[i], group.tokens[i - 2])) {
            reason = "\"" + std::string(fields[i]) + "\" is not a token's name, '=' and its value in upper-case hex";
            return false;
        }
    }
    registry.groups.push_back(std::move(group));
    return true;
}

bool readParametersLine(const std::vector<std::string_view>& fields, TableReading& reading, std::string& reason)
{
    RegistryParameters command{std::string(fields[1]), {}};
    for (std::size_t i = 2; i < fields.size(); ++i) {
        if (fields[i] != "-" && !isRegistryName(fields[i])) {
            reason = "\"" + std::string(fields[i]) + "\" is not a group's name or \"-\"";
            return false;
        }
        command.groups.push_back(fields[i] == "-" ? std::string() : std::string(fields[i]));
    }
    if (command.groups.empty() || command.groups.back().empty()) {
        reason = "the parameters of " + command.command + " do not end with a group";
        return false;
    }
    reading.registry.parameters.push_back(std::move(command));
    return true;
}

// A line of the parameter groups ("g" or "p" and a name).
bool readGroupsLine(const std::vector<std::string_view>& fields, TableReading& reading, std::string& reason)
{
    if (fields.size() < 2 || !isRegistryName(fields[1])) {
        reason = "\"" + std::string(fields[0]) + "\" and no name after it";
        return false;
    }
    return fields[0] == "g" ? readGroupLine(fields, reading, reason) : readParametersLine(fields, reading, reason);
}

bool readLine(std::string_view line, TableReading& reading, std::string& reason)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (std::find(fields.begin(), fields.end(), std::string_view()) != fields.end()) {
        reason = "an empty field (a space too many, or an empty line)";
        return false;
    }
    if (fields[0] == "g" || fields[0] == "p")
        return readGroupsLine(fields, reading, reason);
    if (!reading.registry.groups.empty() || !reading.registry.parameters.empty()) {
        reason = "a block after the parameter groups";
        return false;
    }
    const bool kindKnown = fields.size() >= 2 && (fields[1] == "v" || fields[1] == "x" ||
                                                  (fields[1] == "c" && fields[0] == "gl"));
    if (fields.size() < 3 || (fields[0] != "gl" && fields[0] != "gles2") || !kindKnown) {
        reason = "not \"gl\" or \"gles2\", then \"v\", \"x\" or (gl) \"c\" and a block's name";
        return false;
    }
    std::vector<RegistryBlock>& blocks = fields[0] == "gl" ? reading.registry.gl : reading.registry.gles2;
    RegistryBlock block;
    block.name = std::string(fields[2]);
    block.version = fields[1] == "v";
    block.compatibilityOnly = fields[1] == "c";
    if (!isRegistryName(block.name)) {
        reason = "block name \"" + block.name + "\" is not an identifier";
        return false;
    }
    // The gl blocks come first, as registryTableText writes them: text in
    // any other order would read as a registry whose text is not that text.
    if (fields[0] == "gl" && !reading.registry.gles2.empty()) {
        reason = "gl block " + block.name + " after the gles2 blocks";
        return false;
    }
    if (block.version && !blocks.empty() && !blocks.back().version) {
        reason = "version " + block.name + " after the extensions of " + std::string(fields[0]);
        return false;
    }
    block.commands.resize(fields.size() - 3);
    reading.lineCommands.clear();
    for (std::size_t i = 3; i < fields.size(); ++i) {
        RegistryCommand& command = block.commands[i - 3];
        if (!readCommand(fields[i], command)) {
            reason = "\"" + std::string(fields[i]) + "\" is not a command name after an optional mark (* + -)";
            return false;
        }
        reading.lineCommands.emplace_back(fields[i].substr(fields[i].size() - command.name.size()), command.profile);
    }
    std::sort(reading.lineCommands.begin(), reading.lineCommands.end());
    auto twice = std::adjacent_find(reading.lineCommands.begin(), reading.lineCommands.end());
    if (twice != reading.lineCommands.end()) {
        reason = std::string(twice->first) + " twice with the same mark";
        return false;
    }
    blocks.push_back(std::move(block));
    return true;
}

}  // namespace

bool isRegistryName(std::string_view name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string registryTableText(const Registry& registry)
{
    std::string text;
    appendBlocks(text, "gl", registry.gl);
    appendBlocks(text, "gles2", registry.gles2);
    appendGroups(text, registry);
    return text;
}

bool readRegistryTable(std::string_view text, Registry& registry, std::string& error)
{
    TableReading reading;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < text.size();) {
        ++lineNumber;
        const std::size_t end = text.find('\n', begin);
        std::string reason = "no line feed at the end of the text";
        if (end == std::string_view::npos || !readLine(text.substr(begin, end - begin), reading, reason)) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return false;
        }
        begin = end + 1;
    }
    registry = std::move(reading.registry);
    return true;
}
