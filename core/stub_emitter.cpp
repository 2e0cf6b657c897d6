#include "stub_emitter.h"

#include <cstring>

#include "argument_list.h"
#include "program_state.h"

namespace {

std::size_t pieceSize(std::string_view piece)
{
    return piece.size();
}

char* copyPiece(char* out, std::string_view piece)
{
    std::memcpy(out, piece.data(), piece.size());
    return out + piece.size();
}

// Appends the pieces to text with one growth and one copy each. Written out
// for each call, so that the literal pieces are copied with known sizes.
template <typename... Pieces>
void appendPieces(std::string& text, const Pieces&... pieces)
{
    const std::size_t start = text.size();
    text.resize(start + (pieceSize(pieces) + ...));
    char* out = text.data() + start;
    ((out = copyPiece(out, pieces)), ...);
}

}  // namespace

std::string generator_text::pointerTypeName(std::string_view name)
{
    std::string type;
    appendPointerTypeName(type, name);
    return type;
}

void generator_text::appendPointerTypeName(std::string& out, std::string_view name)
{
    const std::size_t start = out.size();
    appendPieces(out, "PFN", name, "PROC");
    // ASCII letters only, whatever the locale.
    char* const first = out.data() + start + 3;
    for (char* c = first; c != first + name.size(); ++c)
        *c = static_cast<char>(*c - ((*c >= 'a' && *c <= 'z') ? 'a' - 'A' : 0));
}

std::string stubName(std::string_view name, std::size_t namePrefixLength)
{
    return "Init" + std::string(name.substr(namePrefixLength));
}

bool isVoid(std::string_view returnText, std::string_view voidWord)
{
    return returnText.substr(0, voidWord.size()) == voidWord;
}

// Every piece is copied once, straight to where it belongs. The pointer type
// and the argument list are made in buffers kept for the run, so a record
// costs no allocation once the buffers have grown.
void emitRecord(const FunctionRecord& record, const VariantProfile& profile)
{
    const std::string_view name = record.name;
    const std::string_view stubTail = name.substr(profile.namePrefixLength);
    static std::string type;
    static std::string arguments;
    type.clear();
    appendPointerTypeName(type, name);
    arguments.clear();
    appendArgumentList(arguments, record.parameterText);
    const std::string_view call = isVoid(record.returnText, profile.voidWord) ? "\t" : "\treturn ";

    appendPieces(StubText, "static ", record.returnText, " Init", stubTail, record.parameterText, "\n{\n\t", type,
                 " proc;\n\tproc = (", type, ")_GetProcAddress(\"", name, "\");\n\tassert(proc != NULL);\n\t", name,
                 " = proc;\n", call, name, arguments, ";\n}\n\n");
    appendPieces(DeclarationText, "extern ", type, " ", name, ";\n");
    appendPieces(PointerText, type, " ", name, " = Init", stubTail, ";\n");
}
