// libFuzzer target for the registry readers: each input is read both as a
// gl.xml (what `quorvi --registry FILE` takes from the user) and as the
// registry table's text. Besides the sanitizers' findings it aborts when a
// reading breaks a property that holds for every input:
//   - a registry read from XML has only names that the table can hold, and
//     its table text reads back as the same blocks;
//   - a table text that reads is exactly the text of what it read, since
//     the text has one reading;
//   - a refusal gives a reason of one line, as quorvi prints it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "registry.h"

namespace {

[[noreturn]] void broken(const std::string& property)
{
    std::fprintf(stderr, "property broken: %s\n", property.c_str());
    std::abort();
}

void checkRefusal(const char* reader, const std::string& error)
{
    if (error.empty() || error.find('\n') != std::string::npos)
        broken(std::string(reader) + " refused the input without a one-line reason: \"" + error + "\"");
}

void checkNames(const std::vector<RegistryBlock>& blocks)
{
    for (const RegistryBlock& block : blocks) {
        if (!isRegistryName(block.name))
            broken("block name \"" + block.name + "\" read from XML is not a registry name");
        for (const RegistryCommand& command : block.commands)
            if (!isRegistryName(command.name))
                broken("command name \"" + command.name + "\" of " + block.name + " is not a registry name");
    }
}

// Which block first differs, or empty when the lists are the same.
std::string firstDifference(const std::vector<RegistryBlock>& read, const std::vector<RegistryBlock>& back)
{
    if (read.size() != back.size())
        return std::to_string(read.size()) + " blocks, " + std::to_string(back.size()) + " read back";
    for (std::size_t i = 0; i < read.size(); ++i) {
        const RegistryBlock& a = read[i];
        const RegistryBlock& b = back[i];
        bool same = a.name == b.name && a.version == b.version && a.compatibilityOnly == b.compatibilityOnly && a.commands.size() == b.commands.size();
        for (std::size_t j = 0; same && j < a.commands.size(); ++j)
            same = a.commands[j].name == b.commands[j].name && a.commands[j].profile == b.commands[j].profile;
        if (!same)
            return "block " + std::to_string(i) + " (" + a.name + ") read back as " + b.name;
    }
    return "";
}

void checkXml(std::string_view text)
{
    Registry registry;
    std::string error;
    if (!readRegistryXml(text, registry, error)) {
        checkRefusal("readRegistryXml", error);
        return;
    }
    checkNames(registry.gl);
    checkNames(registry.gles2);
    Registry back;
    if (!readRegistryTable(registryTableText(registry), back, error))
        broken("the table text of a registry read from XML does not read: " + error);
    for (const std::string& difference :
         {firstDifference(registry.gl, back.gl), firstDifference(registry.gles2, back.gles2)})
        if (!difference.empty())
            broken("the table text of a registry read from XML reads back otherwise: " + difference);
}

void checkTable(std::string_view text)
{
    Registry registry;
    std::string error;
    if (!readRegistryTable(text, registry, error)) {
        checkRefusal("readRegistryTable", error);
        return;
    }
    if (registryTableText(registry) != text)
        broken("a table text that reads is not the text of what it read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkXml(text);
    checkTable(text);
    return 0;
}
