#include "loader_proof.h"

#include <map>
#include <regex>

#include "difference_list.h"

namespace {

// "wglGetYARB" gives "InitGetYARB" and "glUnmap" gives "InitUnmap"; a name that does not begin
// with "wgl" loses its first two characters.
std::string stubNameOf(const std::string& entryPoint)
{
    const std::size_t prefix = entryPoint.rfind("wgl", 0) == 0 ? 3 : 2;
    return "Init" + entryPoint.substr(prefix);
}

// The name passed to the lookup is taken as the stub's identity. A stub written for glUnmap that
// looks up "glMapRange" is therefore judged as glMapRange, and its own name is reported as wrong.
void checkStub(const Stub& stub, const HeaderEntryPoints& header, const std::map<std::string, const Prototype*>& byName,
               DifferenceList& out)
{
    const std::string& name = stub.lookedUp;
    const std::string type = pointerTypeOf(name);
    out.expect(stub.function == stubNameOf(name), name, "stub name", stubNameOf(name), stub.function);
    out.expect(stub.localType == type && stub.castType == type, name, "pointer type", type,
               stub.localType + " / " + stub.castType);
    out.expect(stub.assigned == name && stub.called == name, name, "pointer set and called", name,
               stub.assigned + " / " + stub.called);
    for (const std::string& line : stub.strayLines)
        out.add(name + ": unexpected line in the stub: " + line);

    auto prototype = byName.find(name);
    auto pointer = header.typedefs.find(type);
    // The comparisons below need both entries and would otherwise dereference an end iterator.
    if (prototype == byName.end() || pointer == header.typedefs.end()) {
        out.add(name + ": a stub without " + (prototype == byName.end() ? "a prototype" : "a typedef") +
                " in the header (" + stub.line + ")");
        return;
    }
    // Parameters come from the typedef because a prototype may leave them unnamed, as in "glMapX
    // (GLenum)", and the forwarding check needs names.
    const Signature& signature = pointer->second;
    out.expect(stub.block == prototype->second->block, name, "block", prototype->second->block, stub.block);
    out.expect(stub.returnType == signature.returnType, name, "return type", signature.returnType, stub.returnType);
    // The whole type is compared, so "void *" counts as returning a value.
    const bool returnsValue = prototype->second->signature.returnType != "void";
    out.expect(stub.returns == returnsValue, name, "returns a value", returnsValue ? "yes" : "no",
               stub.returns ? "yes" : "no");
    out.expect(stub.parameters == signature.parameters, name, "parameters", "(" + spelled(signature.parameters) + ")",
               "(" + spelled(stub.parameters) + ")");
    std::vector<std::string> names;
    for (const Parameter& p : signature.parameters)
        names.push_back(p.name);
    out.expect(stub.arguments == names, name, "forwarded arguments", listed(names), listed(stub.arguments));
}

// Each stub has one declaration and one definition of its pointer, of its type
// and starting at the stub; there are no other pointers.
void checkPointers(const LoaderText& loader, const std::map<std::string, int>& stubs, DifferenceList& out)
{
    std::map<std::string, int> declared, defined;
    for (const PointerLine& line : loader.declarations) {
        ++declared[line.name];
        out.expect(line.type == pointerTypeOf(line.name), line.name, "declared type", pointerTypeOf(line.name),
                   line.type);
    }
    for (const PointerLine& line : loader.definitions) {
        ++defined[line.name];
        out.expect(line.type == pointerTypeOf(line.name) && line.initialValue == stubNameOf(line.name), line.name,
                   "definition", pointerTypeOf(line.name) + " = " + stubNameOf(line.name),
                   line.type + " = " + line.initialValue);
    }
    for (const auto& [name, count] : stubs) {
        // operator[] adds a zero for a name that was not seen, which is the count to report. The
        // names added are those of stubs, so the loop below does not take them for extra pointers.
        out.expect(declared[name] == 1, name, "declarations", "1", std::to_string(declared[name]));
        out.expect(defined[name] == 1, name, "definitions", "1", std::to_string(defined[name]));
    }
    for (const auto& counted : {declared, defined})
        for (const auto& [name, count] : counted)
            if (stubs.count(name) == 0)
                out.add(name + ": a pointer without a stub");
}

}  // namespace

std::vector<std::string> loaderDifferences(const HeaderEntryPoints& header, const LoaderText& loader,
                                           const std::set<std::string>& leftOut)
{
    DifferenceList out;
    // Points into header.prototypes. If a name occurs twice, emplace keeps the first prototype.
    std::map<std::string, const Prototype*> byName;
    for (const Prototype& prototype : header.prototypes)
        byName.emplace(prototype.name, &prototype);

    std::map<std::string, int> stubs;
    for (const Stub& stub : loader.stubs) {
        ++stubs[stub.lookedUp];
        checkStub(stub, header, byName, out);
    }
    for (const std::string& line : loader.unreadLines)
        out.add("a line the generator should not have written: " + line);
    for (const auto& [name, prototype] : byName) {
        // leftOut excuses only the absence of a stub; one that was written anyway has already been
        // checked above.
        if (header.typedefs.count(pointerTypeOf(name)) == 0 || leftOut.count(name) != 0)
            continue;
        // find, not operator[]: an added zero entry would make checkPointers demand a declaration
        // and a definition for a stub that does not exist.
        const auto found = stubs.find(name);
        const int count = found == stubs.end() ? 0 : found->second;
        out.expect(count == 1, name, "stubs", "1", std::to_string(count));
    }
    checkPointers(loader, stubs, out);
    return out.lines();
}

std::set<std::string> entryPointsNamedIn(const std::string& warnings)
{
    static const std::regex name(R"(\b(?:w|e)?gl[A-Z0-9]\w*)");
    std::set<std::string> names;
    for (std::sregex_iterator it(warnings.begin(), warnings.end(), name), end; it != end; ++it)
        names.insert(it->str());
    return names;
}

std::string firstDifferences(const std::vector<std::string>& differences)
{
    // With 15 differences the text says "15 differences:", shows 12 of them and ends with "[... 3
    // more]".
    constexpr std::size_t kShown = 12;
    std::string text;
    for (std::size_t i = 0; i < differences.size() && i < kShown; ++i)
        text += "\n  " + differences[i];
    if (differences.size() > kShown)
        text += "\n  [... " + std::to_string(differences.size() - kShown) + " more]";
    return std::to_string(differences.size()) + " differences:" + text;
}
