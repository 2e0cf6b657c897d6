/*
 * Walks a text block by block with one line index and returns the first departure from the classic
 * layout. In a prototype section readPrototype splits a line into return type, name and parameters
 * and tests the parts; they are kept until the section closes, and the typedef lines that have to
 * follow are built from them and compared whole. What sets GL, WGL and GLX apart, such as lead
 * word, calling convention and prefixes, comes from the Dialect.
 */
#include "classic_layout_check.h"

#include <set>
#include <vector>

namespace {

// Written out as ASCII ranges, so the locale has no say.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isIdentifier(std::string_view word)
{
    if (word.empty() || (word[0] >= '0' && word[0] <= '9'))
        return false;
    for (char c : word)
        if (!isNameChar(c))
            return false;
    return true;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Changes a to z alone: glGetStringi gives GLGETSTRINGI, and so the type name PFNGLGETSTRINGIPROC.
std::string upper(std::string_view name)
{
    std::string out;
    for (char c : name)
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

// One parameter: type words and stars, then a name the forwarding call's
// "last identifier" rule finds.
bool isParameter(std::string_view parameter)
{
    // A blank at either end means that the separator was not exactly ", ": in "(int a,  int b)"
    // the second piece begins with one.
    if (parameter.empty() || parameter.front() == ' ' || parameter.back() == ' ')
        return false;
    // Refuses arrays and function pointers for their brackets, and also "int a,int b", which comes
    // here as one piece with a comma in it.
    for (char c : parameter)
        if (!isNameChar(c) && c != ' ' && c != '*')
            return false;
    // Walks back over the last word: "const GLuint *ids" gives "ids". A single word such as
    // "GLuint" leaves start at 0, a type without a name, and "const void *" leaves the name empty;
    // both are refused.
    std::size_t start = parameter.size();
    while (start > 0 && isNameChar(parameter[start - 1]))
        --start;
    std::string_view name = parameter.substr(start);
    if (start == 0 || !isIdentifier(name))
        return false;
    // A keyword at the end, as in "unsigned int", is part of the type, so the parameter has no
    // name.
    for (std::string_view keyword : {"void", "const", "int", "char", "unsigned", "signed", "long", "short", "float",
                                     "double", "struct", "volatile"})
        if (name == keyword)
            return false;
    return true;
}

bool isParameterList(std::string_view list)
{
    // The size test comes first because front and back need a character, and the length below
    // would wrap for fewer than two.
    if (list.size() < 2 || list.front() != '(' || list.back() != ')')
        return false;
    std::string_view inner = list.substr(1, list.size() - 2);
    // "(void)" is the one way to write no parameters: "()" goes on to isParameter with an empty
    // piece and fails.
    if (inner == "void")
        return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = inner.find(", ", start);
        if (!isParameter(inner.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)))
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 2;
    }
}

// The return type as the capture takes it: GL one blank-free word before the
// convention, WGL no upper-case W; neither may begin with the void word
// unless it is that word.
bool isReturnType(std::string_view type, const Dialect& dialect)
{
    if (type.empty() || type.find_first_of("()#;,\n") != std::string_view::npos)
        return false;
    if (!dialect.wgl && type.find(' ') != std::string_view::npos)
        return false;
    // readPrototype finds the convention by the first W, so a type with a W in it would be cut in
    // the wrong place.
    if (dialect.wgl && type.find('W') != std::string_view::npos)
        return false;
    std::string_view voidWord = dialect.wgl ? "VOID" : "void";
    // "void" passes, while "void*" begins with the word without being it and fails.
    return !startsWith(type, voidWord) || type == voidWord;
}

// Holds copies, with the parentheses kept in parameters, so that a typedef line can be put
// together from the parts as they are.
struct Prototype {
    std::string returnType, name, parameters;
};

// "<lead> <type> <convention> <name> <parameters>;"
bool readPrototype(std::string_view line, const Dialect& dialect, Prototype& prototype)
{
    std::string lead = std::string(dialect.leadWord) + " ";
    if (!startsWith(line, lead) || line.empty() || line.back() != ';')
        return false;
    // The length cannot wrap: the lead ends in a blank and the line in ";", so the line is longer
    // than the lead.
    std::string_view rest = line.substr(lead.size(), line.size() - lead.size() - 1);
    // GLX has none: one blank between the type and the name.
    std::string convention =
        dialect.callingConvention.empty() ? " " : " " + std::string(dialect.callingConvention) + " ";
    // A WGL type may hold blanks, so its end is found by the W of the convention; the other types
    // end at the first blank. In "BOOL WINAPI wglSwapIntervalEXT (int interval)" the W is at 5,
    // and stepping back to the blank at 4 leaves "BOOL". A W at 0 is refused first, so the step
    // cannot wrap.
    std::size_t at = dialect.wgl ? rest.find('W') : rest.find(' ');
    if (at == std::string_view::npos || at == 0)
        return false;
    if (dialect.wgl)
        --at;  // the blank before WINAPI
    if (rest.substr(at, convention.size()) != convention)
        return false;
    prototype.returnType = std::string(rest.substr(0, at));
    rest = rest.substr(at + convention.size());
    // One blank has to stand between the name and "(", and the parameters begin right after it.
    std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos)
        return false;
    prototype.name = std::string(rest.substr(0, blank));
    prototype.parameters = std::string(rest.substr(blank + 1));
    return isReturnType(prototype.returnType, dialect) && isIdentifier(prototype.name) &&
           startsWith(prototype.name, dialect.namePrefix) && prototype.name.size() > dialect.namePrefix.size() &&
           isParameterList(prototype.parameters);
}

// The text has to be empty or end with a line feed: without one, end is npos, end + 1 wraps to 0
// and the loop starts over. The views point into text, which has to outlive them.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string classicLayoutProblem(std::string_view text, const Dialect& dialect)
{
    // Has to come before linesOf, which counts on the last line feed. An empty text passes as a
    // layout of no blocks.
    if (!text.empty() && text.back() != '\n')
        return "the text does not end with a line feed";
    std::vector<std::string_view> lines = linesOf(text);
    std::string section = std::string(dialect.sectionMacro);
    std::set<std::string> typedefNames;  // in the whole text, for a loader has each pointer type once
    std::size_t i = 0;
    auto at = [&](const std::string& what) { return "line " + std::to_string(i + 1) + ": " + what; };
    // "<end>" matches no expected line, not even the empty one, so a text that stops early fails
    // at the next comparison and is not read past its end.
    auto line = [&]() { return i < lines.size() ? lines[i] : std::string_view("<end>"); };
    while (i < lines.size()) {
        std::string_view open = line();
        std::string head = "#ifndef " + std::string(dialect.blockPrefix);
        if (!startsWith(open, head))
            return at("no block start");
        // 8 is the length of "#ifndef "; the name keeps its block prefix.
        std::string_view name = open.substr(8);
        for (char c : name.substr(dialect.blockPrefix.size()))
            if (!isNameChar(c))
                return at("block name with other characters");
        ++i;
        if (line() != "#define " + std::string(name) + " 1")
            return at("no #define of the block name");
        ++i;
        std::vector<Prototype> prototypes;
        if (line() == "#ifdef " + section) {
            // Also stops at the end of the text. A section left open after some prototypes is then
            // reported as a missing typedef.
            for (++i; i < lines.size() && line() != "#endif /* " + section + " */"; ++i) {
                Prototype prototype;
                if (!readPrototype(line(), dialect, prototype))
                    return at("not a prototype the capture reads right");
                prototypes.push_back(prototype);
            }
            if (prototypes.empty())
                return at("an empty prototype section");
            ++i;
            // GLX's " *" stands right before the name.
            const std::string pointer =
                std::string(dialect.pointerConvention) + (dialect.callingConvention.empty() ? "" : " ");
            for (const Prototype& p : prototypes) {
                std::string typedefLine = "typedef " + p.returnType + " (" + pointer + "PFN" + upper(p.name) +
                                          "PROC) " + p.parameters + ";";
                if (line() != typedefLine)
                    return at("not the typedef of " + p.name);
                // The key is the upper-case name, so two entry points that differ in case alone
                // clash as well, even from different blocks.
                if (!typedefNames.insert(upper(p.name)).second)
                    return at("a second typedef PFN" + upper(p.name) + "PROC");
                ++i;
            }
        }
        if (line() != "#endif")
            return at("no #endif closing the block");
        ++i;
        // Holds for the last block too, so a text with blocks ends in two line feeds.
        if (line() != "")
            return at("no empty line after the block");
        ++i;
    }
    return "";
}
