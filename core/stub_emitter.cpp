#include "stub_emitter.h"

#include <cstring>

#include "argument_list.h"
#include "debug_emitter.h"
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

std::string_view returnTypeOf(std::string_view returnText)
{
    // The convention may follow a "*" without a blank: "void *WINAPI".
    const std::size_t cut = returnText.find_last_of(" \t*");
    if (cut == std::string_view::npos)
        return returnText;
    std::size_t end = returnText[cut] == '*' ? cut + 1 : cut;
    while (end > 0 && (returnText[end - 1] == ' ' || returnText[end - 1] == '\t'))
        --end;
    return returnText.substr(0, end);
}

void appendPointerDeclarator(std::string& out, const FunctionRecord& record, std::string_view name)
{
    appendPieces(out, returnTypeOf(record.returnText), " (", callingConventionOf(record.returnText), " *", name, ")",
                 record.parameterText);
}

std::string_view callingConventionOf(std::string_view returnText)
{
    std::string_view rest = returnText.substr(returnTypeOf(returnText).size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    return rest;
}

namespace {

// quorvi's own form: the pointer <prefix><name>, of the type its prototype
// and typedef spell out (the extension header's typedef of a block that the
// system's gl.h already defines is never seen), a macro of the entry point's
// name for it, and a stub that looks the entry point up only while the
// pointer is still the stub itself, so that a copy of the pointer taken
// before the first call binds nothing twice.
void emitPrefixedRecord(const FunctionRecord& record, const VariantProfile& profile, std::string_view arguments,
                        std::string_view call)
{
    const std::string_view name = record.name;
    const std::string_view prefix = profile.pointerPrefix;
    static std::string pointer;
    static std::string type;
    pointer.clear();
    appendPieces(pointer, prefix, name);
    type.clear();
    appendPointerDeclarator(type, record, "");
    // The debug form defines the pointer's name as a macro that calls its
    // wrapper: the stub calls through "(pointer)", which no macro expands.
    const std::string_view open = DebugForm ? "(" : "";
    const std::string_view close = DebugForm ? ")" : "";
    appendPieces(StubText, "static ", record.returnText, " ", prefix, "init_", name, record.parameterText,
                 "\n{\n\tif (", pointer, " == ", prefix, "init_", name, ") {\n\t\t", pointer, " = (", type, ")", prefix,
                 "lookup(\"", name, "\");\n\t\tassert(", pointer, " != NULL);\n\t}\n", call, open, pointer, close,
                 arguments, ";\n}\n\n");
    DeclarationText += "extern ";
    appendPointerDeclarator(DeclarationText, record, pointer);
    appendPieces(DeclarationText, ";\n#define ", name, " ", pointer, "\n");
    appendPointerDeclarator(PointerText, record, pointer);
    appendPieces(PointerText, " = ", prefix, "init_", name, ";\n");
    if (DebugForm)
        emitDebugWrapper(record, profile);
}

}  // namespace

// Every piece is copied once, straight to where it belongs. The pointer type
// and the argument list are made in buffers kept for the run, so a record
// costs no allocation once the buffers have grown.
void emitRecord(const FunctionRecord& record, const VariantProfile& profile)
{
    const std::string_view name = record.name;
    static std::string arguments;
    arguments.clear();
    appendArgumentList(arguments, record.parameterText);
    const std::string_view call = isVoid(record.returnText, profile.voidWord) ? "\t" : "\treturn ";
    if (!profile.pointerPrefix.empty()) {
        emitPrefixedRecord(record, profile, arguments, call);
        return;
    }
    const std::string_view stubTail = name.substr(profile.namePrefixLength);
    static std::string type;
    type.clear();
    appendPointerTypeName(type, name);

    appendPieces(StubText, "static ", record.returnText, " Init", stubTail, record.parameterText, "\n{\n\t", type,
                 " proc;\n\tproc = (", type, ")_GetProcAddress(\"", name, "\");\n\tassert(proc != NULL);\n\t", name,
                 " = proc;\n", call, name, arguments, ";\n}\n\n");
    appendPieces(DeclarationText, "extern ", type, " ", name, ";\n");
    appendPieces(PointerText, type, " ", name, " = Init", stubTail, ";\n");
}
