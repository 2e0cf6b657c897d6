#include "stub_emitter.h"

#include "argument_list.h"
#include "program_state.h"

std::string pointerTypeName(std::string_view name)
{
    std::string type = "PFN";
    for (char c : name)
        type += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    type += "PROC";
    return type;
}

std::string stubName(std::string_view name, std::size_t namePrefixLength)
{
    return "Init" + std::string(name.substr(namePrefixLength));
}

bool isVoid(std::string_view returnText, std::string_view voidWord)
{
    return returnText.substr(0, voidWord.size()) == voidWord;
}

void emitRecord(const FunctionRecord& record, const VariantProfile& profile)
{
    const std::string& name = record.name;
    const std::string type = pointerTypeName(name);
    const std::string stub = stubName(name, profile.namePrefixLength);

    StubText += "static " + record.returnText + " " + stub + record.parameterText + "\n";
    StubText += "{\n\t" + type + " proc;\n\tproc = (" + type + ")_GetProcAddress(\"" + name +
                "\");\n\tassert(proc != NULL);\n\t" + name + " = proc;\n";
    StubText += isVoid(record.returnText, profile.voidWord) ? "\t" : "\treturn ";
    StubText += name + argumentList(record.parameterText) + ";\n}\n\n";

    DeclarationText += "extern " + type + " " + name + ";\n";
    PointerText += type + " " + name + " = " + stub + ";\n";
}
