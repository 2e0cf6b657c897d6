/*
 * Reads back a loader whose pointer types are spelled out in place, and compares it with the
 * header's prototypes and typedefs. Reading comes first: the text is matched line by line against
 * the expected layout and sorted into stubs, pointer lines and macros. The comparison then checks
 * the stubs one at a time, counts them by the name they look up, and uses those counts to check
 * the pointers and macros. Differences collect in one DifferenceList that the checks share. Both
 * halves need the same prefix, since names are built from it.
 */
#include "own_form_loader.h"

#include <map>
#include <regex>

#include "difference_list.h"
#include "loader_stubs.h"
#include "program_run.h"

namespace {

// "RET (CONV *NAME)(PARAMS)", NAME perhaps empty (a cast's type).
bool readDeclarator(const std::string& text, std::string& name, Signature& type)
{
    // For "void *(APIENTRY *p_glMap)(GLenum target)" the groups are "void *", "p_glMap" and
    // "GLenum target". The calling convention is optional and is not kept. A cast's "void
    // (*)(GLenum)" matches with an empty name. On a mismatch, name and type stay as they were.
    static const std::regex declarator(R"(^(.*?)\s*\(\s*(?:\w+\s*)?\*\s*(\w*)\)\s*\((.*)\)$)");
    std::smatch match;
    if (!std::regex_match(text, match, declarator))
        return false;
    name = match[2];
    type = {canonicalType(match[1]), parameterList(match[3])};
    return true;
}

std::size_t readBody(const std::vector<std::string>& all, std::size_t i, const std::string& prefix, OwnFormStub& stub)
{
    static const std::regex guard(R"(^\tif \((\w+) == (\w+)\) \{$)");
    // With prefix "p_", the line p_glMap = (void (*)(void))p_lookup("glMap"); gives the pointer,
    // the cast's type, "p_" and "glMap". The prefix is captured here and compared below, because
    // the pattern is built once and serves whatever prefix is passed.
    static const std::regex lookup(R"re(^\t\t(\w+) = \((.*)\)(\w+)lookup\("([^"]*)"\);$)re");
    static const std::regex assertion(R"(^\t\tassert\((\w+) != NULL\);$)");
    static const std::regex forward(R"(^\t(return )?(\w+)\((.*)\);$)");
    for (; i < all.size() && all[i] != "}"; ++i) {
        std::smatch match;
        const std::string& line = all[i];
        std::string unused;
        if (line == "{" || line == "\t}")
            continue;
        if (std::regex_match(line, match, guard)) {
            stub.guarded = match[1];
            stub.guardStub = match[2];
        } else if (std::regex_match(line, match, lookup) && match[3] == prefix &&
                   readDeclarator(match[2], unused, stub.castType) && unused.empty()) {
            stub.assigned = match[1];
            stub.lookedUp = match[4];
        } else if (std::regex_match(line, match, assertion) && match[1] == stub.assigned) {
            // The lookup must already have set the pointer, so an assertion that stands before the
            // lookup, or tests another pointer, ends up as a stray line.
            continue;
        } else if (std::regex_match(line, match, forward)) {
            stub.returns = match[1].matched;
            stub.called = match[2];
            stub.arguments = forwardedArguments(match[3]);
        } else {
            stub.strayLines.push_back(line);
        }
    }
    return i;
}

void readSource(const std::string& source, const std::string& prefix, OwnFormLoader& loader)
{
    static const std::regex blockComment(R"(^/\* (\w+) \*/$)");
    // The calling convention may be missing, but a word not listed here would fall into the return
    // type. The line must end at its closing parenthesis, so a mere declaration with a semicolon
    // counts as unread.
    static const std::regex stubStart(
        R"(^static (.*?)\s+(?:(?:EGLAPIENTRY|GL_APIENTRY|APIENTRY|WINAPI)\s+)?(\w+)\((.*)\)$)");
    // A match alone does not make a definition: the left side must also read as a pointer
    // declarator, and other assignments are passed over.
    static const std::regex definition(R"(^(.*) = (\w+);$)");
    const std::vector<std::string> all = linesOf(source);
    const std::string initPrefix = prefix + "init_";
    std::string block;
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::smatch match;
        const std::string& line = all[i];
        OwnFormPointer pointer;
        if (std::regex_match(line, match, blockComment)) {
            block = match[1];
        } else if (line.rfind("static ", 0) == 0 && line.find(initPrefix) != std::string::npos) {
            if (!std::regex_match(line, match, stubStart)) {
                loader.unreadLines.push_back(line);
                continue;
            }
            OwnFormStub stub;
            stub.block = block;
            stub.line = line;
            stub.signature = {canonicalType(match[1]), parameterList(match[3])};
            stub.function = match[2];
            i = readBody(all, i + 1, prefix, stub);
            loader.stubs.push_back(stub);
        } else if (std::regex_match(line, match, definition) && readDeclarator(match[1], pointer.name, pointer.type)) {
            pointer.initialValue = match[2];
            loader.definitions.push_back(pointer);
        }
    }
}

void readHeader(const std::string& header, OwnFormLoader& loader)
{
    static const std::regex declaration(R"(^extern (.*);$)");
    // Constants are told from pointer macros by their value: "#define glMap p_glMap" is kept
    // because the value contains the name, "#define GL_MAP 1" is not. The prefix plays no part in
    // this test, so a macro with a wrong prefix is kept and can be reported.
    static const std::regex macro(R"(^#define (\w+) (\w+)$)");
    for (const std::string& line : linesOf(header)) {
        std::smatch match;
        OwnFormPointer pointer;
        if (std::regex_match(line, match, declaration) && readDeclarator(match[1], pointer.name, pointer.type))
            loader.declarations.push_back(pointer);
        else if (line.rfind("extern ", 0) == 0 && line != "extern \"C\" {")
            loader.unreadLines.push_back(line);
        else if (std::regex_match(line, match, macro) && std::string(match[2]).find(std::string(match[1])) != std::string::npos)
            loader.macros.emplace_back(match[1], match[2]);
    }
}

std::string spelledType(const Signature& type)
{
    return type.returnType + " (*)(" + spelled(type.parameters) + ")";
}

bool sameType(const Signature& a, const Signature& b)
{
    return a.returnType == b.returnType && a.parameters == b.parameters;
}

void checkStub(const OwnFormStub& stub, const HeaderEntryPoints& header,
               const std::map<std::string, const Prototype*>& byName, const std::string& prefix, DifferenceList& out)
{
    // The name looked up identifies the stub, and the other names are derived from it: "glMap"
    // with prefix "p_" should give the pointer p_glMap and the stub p_init_glMap.
    const std::string& name = stub.lookedUp;
    const std::string pointer = prefix + name;
    const std::string init = prefix + "init_" + name;
    out.expect(stub.function == init, name, "stub name", init, stub.function);
    out.expect(stub.guarded == pointer && stub.guardStub == init, name, "binds while unbound",
               pointer + " == " + init, stub.guarded + " == " + stub.guardStub);
    out.expect(stub.assigned == pointer && stub.called == pointer, name, "pointer set and called", pointer,
               stub.assigned + " / " + stub.called);
    for (const std::string& line : stub.strayLines)
        out.add(name + ": unexpected line in the stub: " + line);
    auto prototype = byName.find(name);
    auto typedefFound = header.typedefs.find(pointerTypeOf(name));
    // What follows dereferences both entries, so the stub is reported and left here when either is
    // missing. If both are, the prototype is the one named.
    if (prototype == byName.end() || typedefFound == header.typedefs.end()) {
        out.add(name + ": a stub without " + (prototype == byName.end() ? "a prototype" : "a typedef") +
                " in the header (" + stub.line + ")");
        return;
    }
    const Signature& signature = typedefFound->second;
    out.expect(stub.block == prototype->second->block, name, "block", prototype->second->block, stub.block);
    out.expect(sameType(stub.signature, signature), name, "stub's type", spelledType(signature),
               spelledType(stub.signature));
    out.expect(sameType(stub.castType, signature), name, "lookup's type", spelledType(signature),
               spelledType(stub.castType));
    // Return types are canonical, so comparing with "void" is enough to tell that nothing is
    // returned; "void *" counts as a value.
    const bool returnsValue = prototype->second->signature.returnType != "void";
    out.expect(stub.returns == returnsValue, name, "returns a value", returnsValue ? "yes" : "no",
               stub.returns ? "yes" : "no");
    std::vector<std::string> names;
    for (const Parameter& p : signature.parameters)
        names.push_back(p.name);
    out.expect(stub.arguments == names, name, "forwarded arguments", listed(names), listed(stub.arguments));
}

// Each stub's pointer: declared once, defined once at its stub, both of the
// typedef's type, and the entry point's name defined to it; nothing else.
void checkPointers(const OwnFormLoader& loader, const HeaderEntryPoints& header, const std::map<std::string, int>& stubs,
                   const std::string& prefix, DifferenceList& out)
{
    std::map<std::string, int> declared, defined, macros;
    for (const OwnFormPointer& line : loader.declarations)
        ++declared[line.name];
    for (const auto& [name, pointer] : loader.macros) {
        // Macros are counted by the pointer they stand for, not by the name they define, so the
        // three maps share their keys.
        ++macros[pointer];
        out.expect(pointer == prefix + name, name, "macro", prefix + name, pointer);
    }
    for (const OwnFormPointer& line : loader.definitions) {
        ++defined[line.name];
        const std::string entryPoint = line.name.substr(prefix.size());
        out.expect(line.initialValue == prefix + "init_" + entryPoint, line.name, "initial value",
                   prefix + "init_" + entryPoint, line.initialValue);
    }
    for (const auto& lines : {loader.declarations, loader.definitions})
        for (const OwnFormPointer& line : lines) {
            auto typedefFound = header.typedefs.find(pointerTypeOf(line.name.substr(prefix.size())));
            if (typedefFound != header.typedefs.end())
                out.expect(sameType(line.type, typedefFound->second), line.name, "pointer's type",
                           spelledType(typedefFound->second), spelledType(line.type));
        }
    for (const auto& [name, count] : stubs) {
        const std::string pointer = prefix + name;
        // The index operator adds a zero entry for an absent pointer. The last loop then meets
        // that entry, but its name belongs to a stub, so it is not reported twice.
        out.expect(declared[pointer] == 1, name, "declarations", "1", std::to_string(declared[pointer]));
        out.expect(defined[pointer] == 1, name, "definitions", "1", std::to_string(defined[pointer]));
        out.expect(macros[pointer] == 1, name, "macros", "1", std::to_string(macros[pointer]));
    }
    for (const auto& counted : {declared, defined, macros})
        for (const auto& [pointer, count] : counted)
            if (pointer.rfind(prefix, 0) != 0 || stubs.count(pointer.substr(prefix.size())) == 0)
                out.add(pointer + ": a pointer without a stub");
}

}  // namespace

OwnFormLoader readOwnFormLoader(const std::string& generatedHeader, const std::string& generatedSource,
                                const std::string& prefix)
{
    OwnFormLoader loader;
    readHeader(generatedHeader, loader);
    readSource(generatedSource, prefix, loader);
    return loader;
}

std::vector<std::string> ownFormLoaderDifferences(const HeaderEntryPoints& header, const OwnFormLoader& loader,
                                                  const std::set<std::string>& leftOut, const std::string& prefix)
{
    DifferenceList out;
    std::map<std::string, const Prototype*> byName;
    // emplace() keeps the first prototype of a name, so a repeated one asks for no second stub.
    // The map points into header, which outlives it.
    for (const Prototype& prototype : header.prototypes)
        byName.emplace(prototype.name, &prototype);
    std::map<std::string, int> stubs;
    for (const OwnFormStub& stub : loader.stubs) {
        ++stubs[stub.lookedUp];
        checkStub(stub, header, byName, prefix, out);
    }
    for (const std::string& line : loader.unreadLines)
        out.add("a line the generator should not have written: " + line);
    for (const auto& [name, prototype] : byName) {
        // Being left out lifts just the demand for a stub; a stub that is there all the same has
        // already been checked above.
        if (header.typedefs.count(pointerTypeOf(name)) == 0 || leftOut.count(name) != 0)
            continue;
        const auto found = stubs.find(name);
        const int count = found == stubs.end() ? 0 : found->second;
        out.expect(count == 1, name, "stubs", "1", std::to_string(count));
    }
    // This needs the finished stub counts. An entry point without a stub is not asked for its
    // pointer lines, so its absence is reported once, above; pointer lines it still has show up as
    // pointers without a stub.
    checkPointers(loader, header, stubs, prefix, out);
    return out.lines();
}
