/*
 * Builds the C text of the debug section in two phases that share global state. While blocks are
 * flushed, emitDebugWrapper turns one record at a time into a wrapper and its macro, appended to
 * DebugWrapperText and DebugDeclarationText, and DebugGroupsUsed gathers the groups those wrappers
 * point to. Afterwards debugHeaderSection and debugSourceSection frame the gathered text, so they
 * must run after the last record. DebugForm is dereferenced without a test, so it must be set
 * before a wrapper is emitted.
 */
#include "debug_emitter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "argument_list.h"
#include "debug_names.h"
#include "debug_texts.h"
#include "program_state.h"
#include "stub_emitter.h"

namespace {

// Pairs a type's exact spelling with the letter that chooses the union member and cast in
// appendStore.
struct TypeKind {
    std::string_view type;
    char kind;
};

// The registry's types passed by value. GLhandleARB is a pointer on Apple
// and an integer elsewhere: 'h' keeps it through uintptr_t, shown unsigned.
constexpr TypeKind kTypeKinds[] = {
    {"GLenum", 'e'},
    {"GLbitfield", 'x'},
    {"GLbyte", 'i'}, {"GLshort", 'i'}, {"GLint", 'i'}, {"GLsizei", 'i'}, {"GLfixed", 'i'}, {"GLclampx", 'i'},
    {"GLint64", 'i'}, {"GLint64EXT", 'i'}, {"GLintptr", 'i'}, {"GLintptrARB", 'i'}, {"GLsizeiptr", 'i'},
    {"GLsizeiptrARB", 'i'}, {"GLvdpauSurfaceNV", 'i'}, {"GLchar", 'i'}, {"GLcharARB", 'i'}, {"int", 'i'},
    {"GLubyte", 'u'}, {"GLushort", 'u'}, {"GLuint", 'u'}, {"GLboolean", 'u'}, {"GLuint64", 'u'},
    {"GLuint64EXT", 'u'}, {"GLhalf", 'u'}, {"GLhalfARB", 'u'}, {"GLhalfNV", 'u'}, {"unsigned int", 'u'},
    {"GLfloat", 'f'}, {"GLclampf", 'f'}, {"GLdouble", 'f'}, {"GLclampd", 'f'}, {"float", 'f'}, {"double", 'f'},
    {"GLsync", 'p'}, {"GLeglImageOES", 'p'}, {"GLeglClientBufferEXT", 'p'},
    {"GLDEBUGPROC", 'F'}, {"GLDEBUGPROCARB", 'F'}, {"GLDEBUGPROCKHR", 'F'}, {"GLDEBUGPROCAMD", 'F'},
    {"GLVULKANPROCNV", 'F'},
    {"GLhandleARB", 'h'},
};

// The result is a view into text, so it lives no longer than text does; text of nothing but blanks
// gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::string_view blanks = " \t\n";
    const std::size_t begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// A parameter of the typedef's list: its type text and its name.
struct Parameter {
    // For "const GLfloat *v" this is "const GLfloat *" and name is "v". Both are views into the
    // record's parameterText.
    std::string_view type;
    std::string_view name;
};

// Drops the first and last byte as the parentheses, then cuts at commas and takes the trailing
// identifier of each segment as the name. A record that no typedef filled has empty text and so
// yields no parameters, as "(void)" and "()" do.
std::vector<Parameter> parametersOf(std::string_view parameterText)
{
    std::vector<Parameter> parameters;
    if (parameterText.size() < 2)
        return parameters;
    std::string_view rest = trimmed(parameterText.substr(1, parameterText.size() - 2));
    if (rest.empty() || rest == "void")
        return parameters;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view segment = trimmed(rest.substr(0, comma));
        std::size_t begin = segment.size();
        while (begin > 0 && isIdentifierChar(static_cast<unsigned char>(segment[begin - 1])))
            --begin;
        parameters.push_back({trimmed(segment.substr(0, begin)), segment.substr(begin)});
        if (comma == std::string_view::npos)
            return parameters;
        rest.remove_prefix(comma + 1);
    }
}

// Every "@@", "@L" and "@C" of text put in.
std::string instantiated(std::string_view text, const VariantProfile& profile)
{
    // A prefix "abc_" makes "@@" become "abc_" and "@L" become "abc"; "@C" becomes the calling
    // convention. An "@" before any other character is copied as it stands.
    std::string_view library = profile.pointerPrefix;
    if (!library.empty() && library.back() == '_')
        library.remove_suffix(1);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '@' && i + 1 < text.size()) {
            const char mark = text[i + 1];
            if (mark == '@' || mark == 'L' || mark == 'C') {
                out += mark == '@' ? profile.pointerPrefix : mark == 'L' ? library : profile.callingConvention;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "values[i].u = (unsigned long long)target;" for one argument.
void appendStore(std::string& out, std::size_t index, char kind, std::string_view name, std::string_view prefix)
{
    // For index 0, kind 'i' and name "x" the line ends in "debug_values[0].i = (long long)x;".
    out += "\t" + std::string(prefix) + "debug_values[" + std::to_string(index) + "].";
    switch (kind) {
    case 'i':
        out += "i = (long long)";
        break;
    case 'f':
        out += "f = (double)";
        break;
    case 'p':
        out += "p = (const void *)";
        break;
    case 'F':
        out += "fn = (" + std::string(prefix) + "proc)";
        break;
    case 'h':
        out += "u = (unsigned long long)(uintptr_t)";
        break;
    // The type is unknown, so a cast of the argument might not compile; a zero is stored and the
    // parameter is not mentioned.
    case '?':
        out += "u = 0;\n";
        return;
    default:
        out += "u = (unsigned long long)";
        break;
    }
    out += name;
    out += ";\n";
}

// The group of each parameter that names one the header has tokens of, as
// "&<prefix>debug_group_<name>" or "NULL"; empty when no parameter has one.
std::vector<std::string> groupReferences(const FunctionRecord& record, const std::vector<Parameter>& parameters,
                                         const std::string& kinds, std::string_view prefix)
{
    // Either empty or exactly as long as parameters, with "NULL" holding the place of a parameter
    // without a group, so that positions match the kinds string.
    std::vector<std::string> references;
    const auto found = DebugForm->parameterGroups.find(record.name);
    if (found == DebugForm->parameterGroups.end())
        return references;
    bool any = false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // The group list may be shorter than the parameter list; the parameters past its end count
        // as having no group.
        const int group = i < found->second.size() ? found->second[i] : -1;
        const bool named = kinds[i] == 'e' && group >= 0 &&
                           static_cast<std::size_t>(group) < DebugForm->groups.size() &&
                           !DebugForm->groups[static_cast<std::size_t>(group)].tokens.empty();
        if (named) {
            // Noted here so that debugSourceSection writes the table this reference needs, and no
            // table that nothing refers to.
            DebugGroupsUsed.insert(group);
            references.push_back("&" + std::string(prefix) + "debug_group_" +
                                 DebugForm->groups[static_cast<std::size_t>(group)].name);
            any = true;
        } else {
            references.push_back("NULL");
        }
    }
    if (!any)
        references.clear();
    return references;
}

// Writes one array, rows in the order of tokens. Values are padded to four hex digits, so 0xDE1 is
// written as 0x0DE1u; the longest, "0x" and eight digits, fits value with its terminator.
void appendTokenArray(std::string& out, const std::string& arrayName, const std::vector<DebugToken>& tokens,
                      std::string_view prefix)
{
    out += "static const struct " + std::string(prefix) + "debug_token " + arrayName + "[] = {\n";
    char value[16];
    for (const DebugToken& token : tokens) {
        std::snprintf(value, sizeof value, "0x%04X", static_cast<unsigned int>(token.value));
        out += "\t{" + std::string(value) + "u, \"" + token.name + "\"},\n";
    }
    // Standard C before C23 has no empty initializer, so an empty list gets one filler row. The
    // count is written separately from tokens.size() and stays 0.
    if (tokens.empty())
        out += "\t{0u, NULL}\n";
    out += "};\n";
}

}  // namespace

// Pointers and arrays are tested first, so "const GLenum *" is 'p' while "const GLenum" loses its
// qualifier and is 'e'. The lookup then needs an exact match.
char debugArgumentKind(std::string_view type)
{
    if (type.find_first_of("*[") != std::string_view::npos)
        return 'p';
    std::string_view bare = type;
    if (bare.substr(0, 6) == "const ")
        bare = trimmed(bare.substr(6));
    for (const TypeKind& known : kTypeKinds)
        if (known.type == bare)
            return known.kind;
    return '?';
}

// For "(GLenum target, const GLfloat *v)" kinds becomes "ep", two values are stored, and the call
// is written with "(target, v)".
void emitDebugWrapper(const FunctionRecord& record, const VariantProfile& profile)
{
    if (record.name == "glGetError")
        return;
    const std::string prefix(profile.pointerPrefix);
    const std::string pointer = prefix + record.name;
    const std::string wrapper = prefix + "debug_" + record.name;
    const std::string callName = prefix + "debug_call_" + record.name;
    // The macro is function-like, so only the name followed by "(" is replaced; using the pointer
    // as a value still gives the pointer.
    DebugDeclarationText += "extern " + record.returnText + " " + wrapper + record.parameterText + ";\n#define " +
                            pointer + "(...) " + wrapper + "(__VA_ARGS__)\n";

    const std::vector<Parameter> parameters = parametersOf(record.parameterText);
    std::string kinds;
    for (const Parameter& parameter : parameters)
        kinds += debugArgumentKind(parameter.type);
    const std::vector<std::string> groups = groupReferences(record, parameters, kinds, prefix);

    std::string& out = DebugWrapperText;
    out += "\n";
    if (!groups.empty()) {
        out += "static const struct " + prefix + "debug_group *const " + prefix + "debug_groups_" + record.name +
               "[] = {";
        for (std::size_t i = 0; i < groups.size(); ++i)
            out += (i ? ", " : "") + groups[i];
        out += "};\n";
    }
    // An 'h' argument is stored in the u member, so the generated table calls it 'u'. kinds itself
    // keeps the 'h', which appendStore needs for the cast through uintptr_t.
    std::string shownKinds = kinds;
    std::replace(shownKinds.begin(), shownKinds.end(), 'h', 'u');
    out += "static const struct " + prefix + "debug_call " + callName + " = {\"" + record.name + "\", \"" +
           shownKinds + "\", " + (groups.empty() ? std::string("NULL") : prefix + "debug_groups_" + record.name) +
           "};\n\n";

    // The definition repeats the whole returnText, which may include the calling convention; the
    // result variable needs the type alone.
    const std::string_view returnType = returnTypeOf(record.returnText);
    const bool returns = returnType != profile.voidWord;
    // Local names of the loader's prefix, which no parameter's name has.
    const std::string values = parameters.empty() ? "NULL" : prefix + "debug_values";
    const std::string result = prefix + "debug_result";
    out += record.returnText + " " + wrapper + record.parameterText + "\n{\n";
    if (returns)
        out += "\t" + std::string(returnType) + " " + result + ";\n";
    // Left out without parameters, since C has no arrays of length zero; values is then "NULL" in
    // both callback calls.
    if (!parameters.empty())
        out += "\tunion " + prefix + "debug_value " + values + "[" + std::to_string(parameters.size()) + "];\n";
    for (std::size_t i = 0; i < parameters.size(); ++i)
        appendStore(out, i, kinds[i], parameters[i].name, prefix);
    out += "\t" + prefix + "debug_before(&" + callName + ", " + values + ");\n\t";
    if (returns)
        out += result + " = ";
    // The parentheses round the pointer's name keep its macro from expanding. Without them the
    // wrapper would call itself without end.
    out += "(" + pointer + ")" + argumentList(record.parameterText) + ";\n";
    out += "\t" + prefix + "debug_after(&" + callName + ", " + values + ");\n";
    if (returns)
        out += "\treturn " + result + ";\n";
    out += "}\n";
}

// Only the opening text has its marks replaced; the declarations already carry the real prefix,
// and the closing text is copied unchanged.
std::string debugHeaderSection(const VariantProfile& profile)
{
    return instantiated(kDebugHeaderOpen, profile) + DebugDeclarationText + std::string(kDebugHeaderClose);
}

// The tables come before the wrappers because C needs a name declared before its address is taken.
// With no wrapper gathered, just the opening and closing texts are written and DebugForm is not
// read.
std::string debugSourceSection(const VariantProfile& profile)
{
    std::string text = instantiated(kDebugSourceOpen, profile);
    if (!DebugWrapperText.empty()) {
        const std::string prefix(profile.pointerPrefix);
        text += instantiated(kDebugSourceTypes, profile);
        text += "\n/* The headers' tokens that no parameter group names, one name a value. */\n";
        appendTokenArray(text, prefix + "debug_tokens", DebugForm->tokens, prefix);
        text += "static const size_t " + prefix + "debug_token_count = " + std::to_string(DebugForm->tokens.size()) +
                ";\n";
        for (const int index : DebugGroupsUsed) {
            // The index needs no test here: groupReferences checked its range before inserting it.
            const DebugGroup& group = DebugForm->groups[static_cast<std::size_t>(index)];
            const std::string tokens = prefix + "debug_group_tokens_" + group.name;
            text += "\n";
            appendTokenArray(text, tokens, group.tokens, prefix);
            // Follows its token array, which it points to and whose length it records.
            text += "static const struct " + prefix + "debug_group " + prefix + "debug_group_" + group.name + " = {" +
                    tokens + ", " + std::to_string(group.tokens.size()) + "};\n";
        }
        text += instantiated(kDebugSourceEngine, profile);
        text += DebugWrapperText;
    }
    return text + std::string(kDebugSourceClose);
}
