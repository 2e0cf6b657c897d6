#include "stub_emitter.h"

#include "argument_list.h"
#include "program_state.h"

std::string pointerTypeName(std::string_view name)
{
    std::string type;
    appendPointerTypeName(type, name);
    return type;
}

void appendPointerTypeName(std::string& out, std::string_view name)
{
    const std::size_t start = out.size();
    out.append("PFN").append(name).append("PROC");
    for (std::size_t i = start + 3; i < start + 3 + name.size(); ++i) {
        char& c = out[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

std::string stubName(std::string_view name, std::size_t namePrefixLength)
{
    return "Init" + std::string(name.substr(namePrefixLength));
}

bool isVoid(std::string_view returnText, std::string_view voidWord)
{
    return returnText.substr(0, voidWord.size()) == voidWord;
}

// Every piece is appended where it belongs, with no temporary strings: the
// pointer type, needed four times, is made once in a buffer kept for the run.
void emitRecord(const FunctionRecord& record, const VariantProfile& profile)
{
    const std::string& name = record.name;
    const std::string_view stubTail = std::string_view(name).substr(profile.namePrefixLength);
    static std::string type;
    type.clear();
    appendPointerTypeName(type, name);

    std::string& stub = StubText;
    stub.append("static ").append(record.returnText).append(" Init").append(stubTail).append(record.parameterText);
    stub.append("\n{\n\t").append(type).append(" proc;\n\tproc = (").append(type).append(")_GetProcAddress(\"");
    stub.append(name).append("\");\n\tassert(proc != NULL);\n\t").append(name).append(" = proc;\n");
    stub.append(isVoid(record.returnText, profile.voidWord) ? "\t" : "\treturn ").append(name);
    appendArgumentList(stub, record.parameterText);
    stub.append(";\n}\n\n");

    DeclarationText.append("extern ").append(type).append(" ").append(name).append(";\n");
    PointerText.append(type).append(" ").append(name).append(" = Init").append(stubTail).append(";\n");
}
