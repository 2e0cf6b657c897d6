#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the Khronos API registry (gl.xml) says of the blocks of one API: for
// each version (a <feature>) and extension, the commands it requires, and
// what the core profile leaves out.

// A command as a block requires it.
enum class CommandProfile {
    Both,               // a <require> without a profile
    CompatibilityOnly,  // <require profile="compatibility">
    CoreOnly,           // <require profile="core">
    RemovedFromCore,    // a version's <remove profile="core">: gone from the core profile from this version on
};

struct RegistryCommand {
    std::string name;
    CommandProfile profile = CommandProfile::Both;
};

struct RegistryBlock {
    std::string name;  // "GL_VERSION_3_2", "GL_KHR_debug", "GL_ES_VERSION_3_0"
    bool version = false;
    // In the registry's order, each name once per profile mark; an extension
    // with none defines only tokens.
    std::vector<RegistryCommand> commands;
    // A GL extension that the registry supports for the compatibility
    // profile only (its "supported" lists gl, not glcore).
    bool compatibilityOnly = false;
};

// A token of a parameter group, as gl.xml's <enums> define it.
struct RegistryToken {
    std::string name;
    std::uint32_t value = 0;
};

// A group of tokens that a GLenum parameter takes ("BufferTargetARB"): each
// <enum> whose group attribute names it, in gl.xml's order.
struct RegistryGroup {
    std::string name;
    std::vector<RegistryToken> tokens;
};

// A command with a GLenum parameter of a group: per parameter in order its
// group, or "" for one of no group or of another type; none after the last
// of a group.
struct RegistryParameters {
    std::string command;
    std::vector<std::string> groups;
};

// The APIs quorvi reads the registry for: "gl" (and "glcore") for quorvi gl,
// "gles2" for quorvi gles.
enum class RegistryApi { Gl, Gles2 };

struct Registry {
    std::vector<RegistryBlock> gl;     // versions in the registry's order, then extensions
    std::vector<RegistryBlock> gles2;  // the same for GL ES 2.0 and later
    // The groups of the commands' GLenum parameters, of both APIs: the
    // commands in gl.xml's order, each group that one of them names in the
    // order of its first token.
    std::vector<RegistryGroup> groups;
    std::vector<RegistryParameters> parameters;

    const std::vector<RegistryBlock>& blocks(RegistryApi api) const { return api == RegistryApi::Gl ? gl : gles2; }
    // The block of that name (the first, should there be two), or null. The
    // built-in registry has an index; any other is searched in order.
    const RegistryBlock* find(RegistryApi api, std::string_view name) const;
};

// The names of blocks and commands that the registry readers take: letters,
// digits and '_', as identifiers in generated code and in the table's text.
bool isRegistryName(std::string_view name);

// A token's value as gl.xml and the headers write it: 32 bits or fewer, hex
// or decimal; false for any other (a 64-bit one, a negative one, a cast),
// which no GLenum takes.
bool tokenValue(std::string_view text, std::uint32_t& value);

// Reads the text of gl.xml. False, with a one-line reason in error, when the
// text is not XML or holds no <feature> of the GL API.
bool readRegistryXml(std::string_view xml, Registry& registry, std::string& error);

// The compact text of the table compiled into quorvi, and its reading back:
// one line per block, "<api> <name>" and then its commands, each marked
// with its profile; then one per group and one per command of parameters. readRegistryTable(registryTableText(r)) gives r again.
std::string registryTableText(const Registry& registry);
bool readRegistryTable(std::string_view text, Registry& registry, std::string& error);

// The table compiled into quorvi (registry_table.cpp), read once: its
// blocks, and apart, when asked, its parameter groups (groups and
// parameters; the blocks' registry has none).
const Registry& builtInRegistry();
const Registry& builtInParameterGroups();
