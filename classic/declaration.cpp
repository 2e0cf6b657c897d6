#include "declaration.h"

#include <cstddef>
#include <cstring>

namespace {

using Tokens = const TokenList&;

// token is the one-byte token c.
inline bool is(std::string_view token, char c)
{
    return token.size() == 1 && token[0] == c;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    // The first byte rules out nearly every word before a whole comparison.
    for (std::string_view w : words)
        if (w.size() == word.size() && w[0] == word[0] && w == word)
            return true;
    return false;
}

// Words that never name a parameter.
bool isKeyword(std::string_view word)
{
    return isOneOf(word, {"void", "char", "short", "int", "long", "float", "double", "signed", "unsigned",
                          "const", "volatile", "restrict", "struct", "union", "enum", "typedef", "extern",
                          "static", "register", "auto", "inline", "return", "_Bool"});
}

// Words that qualify a type but are not one.
bool isQualifier(std::string_view word)
{
    return isOneOf(word, {"const", "volatile", "restrict", "struct", "union", "enum", "register"});
}

// The index of the ")" that closes the "(" at open, or npos.
std::size_t closingParenthesis(Tokens tokens, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (is(tokens[i], '('))
            ++depth;
        else if (is(tokens[i], ')') && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

std::string joined(Tokens tokens, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            text += ' ';
        text += tokens[i];
    }
    return text;
}

// Writes identifiers and stars: identifiers apart by separator, a star
// after an identifier apart by it only when blankBeforeStar, anything after
// a star glued to it. The room is made once, as this runs for every
// parameter of every typedef.
void appendTypeText(std::string& out, Tokens tokens, std::size_t from, std::size_t to, char separator,
                    bool blankBeforeStar)
{
    std::size_t size = 0;
    for (std::size_t i = from; i < to; ++i)
        size += tokens[i].size() + 1;
    std::size_t start = out.size();
    out.resize(start + size);
    char* at = &out[start];
    for (std::size_t i = from; i < to; ++i) {
        bool star = is(tokens[i], '*');
        if (i > from && !is(tokens[i - 1], '*') && (!star || blankBeforeStar))
            *at++ = separator;
        std::memcpy(at, tokens[i].data(), tokens[i].size());
        at += tokens[i].size();
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
}

bool onlyIdentifiersAndStars(Tokens tokens, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        if (!is(tokens[i], '*') && !isIdentifier(tokens[i]))
            return false;
    return true;
}

// The return type as the generators' capture reads it right: GL takes two
// blank-free words (type, convention) and counts a type beginning with
// "void" as void; WGL reads up to the first upper-case W and counts only a
// type beginning with "VOID" as void. Appended to out.
bool appendReturnType(std::string& out, Tokens tokens, std::size_t from, std::size_t to, const Dialect& dialect,
                      std::string& problem)
{
    if (from == to || !onlyIdentifiersAndStars(tokens, from, to)) {
        problem = "return type \"" + joined(tokens, from, to) + "\" cannot be written";
        return false;
    }
    std::string_view first = tokens[from];
    std::string_view voidWord = dialect.wgl ? "VOID" : "void";
    if (to - from == 1 && (first == "void" || first == "VOID" || first == "GLvoid")) {
        out += voidWord;
        return true;
    }
    std::size_t start = out.size();
    char separator = dialect.wgl ? ' ' : '\t';
    if (first == voidWord && dialect.voidPointerType.empty()) {
        problem = "return type \"" + joined(tokens, from, to) + "\" would be read as void";
        return false;
    }
    if (first == voidWord) {
        out += dialect.wgl ? "void" : dialect.voidPointerType;  // a pointer must not read as "no value"
        if (!is(tokens[from + 1], '*') || dialect.wgl)
            out += separator;
        ++from;
    } else if (startsWith(first, voidWord)) {
        problem = "return type \"" + joined(tokens, from, to) + "\" would be read as void";
        return false;
    }
    appendTypeText(out, tokens, from, to, separator, dialect.wgl);
    if (dialect.wgl && out.find('W', start) != std::string::npos) {
        problem = "return type \"" + out.substr(start) + "\" holds an upper-case W before the calling convention";
        out.resize(start);
        return false;
    }
    return true;
}

// One parameter, tokens [from, to): written with a name the forwarding call
// can take, an array as a pointer.
bool appendParameter(std::string& out, Tokens tokens, std::size_t from, std::size_t to, std::size_t number,
                     std::string& problem)
{
    bool array = false;
    if (to - from >= 3 && is(tokens[to - 1], ']') && is(tokens[to - 3], '[') && isIdentifierByte(tokens[to - 2][0])) {
        array = true;
        to -= 3;
    } else if (to - from >= 2 && is(tokens[to - 1], ']') && is(tokens[to - 2], '[')) {
        array = true;
        to -= 2;
    }
    if (!onlyIdentifiersAndStars(tokens, from, to)) {
        problem = "parameter " + std::to_string(number) + " \"" + joined(tokens, from, to) + "\" cannot be written";
        return false;
    }
    bool named = to - from >= 2 && isIdentifier(tokens[to - 1]) && !isKeyword(tokens[to - 1]);
    bool typed = false;
    for (std::size_t i = from; named && i + 1 < to; ++i)
        typed = typed || (isIdentifier(tokens[i]) && !isQualifier(tokens[i]));
    if (!named || !typed) {
        problem = "parameter " + std::to_string(number) + " has no name, so it cannot be forwarded";
        return false;
    }
    appendTypeText(out, tokens, from, to - 1, ' ', true);
    out += is(tokens[to - 2], '*') ? "" : " ";
    if (array)
        out += '*';
    out += tokens[to - 1];
    return true;
}

// The parameter list between the parentheses at open and close, "(...)",
// appended to out.
bool appendParameters(std::string& out, Tokens tokens, std::size_t open, std::size_t close, std::string& problem)
{
    if (close == open + 1 || (close == open + 2 && tokens[open + 1] == "void")) {
        out += "(void)";
        return true;
    }
    out += '(';
    std::size_t start = open + 1;
    std::size_t number = 1;
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (is(tokens[i], '(') || (is(tokens[i], ')') && i != close)) {
            problem = "parameter " + std::to_string(number) + " holds parentheses, so it cannot be forwarded";
            return false;
        }
        if (!is(tokens[i], ',') && i != close)
            continue;
        if (number > 1)
            out += ", ";
        if (!appendParameter(out, tokens, start, i, number, problem))
            return false;
        start = i + 1;
        ++number;
    }
    out += ')';
    return true;
}

// Runs write, which appends to arena, and gives the stretch it wrote; on
// failure the stretch is dropped and the problem recorded instead.
template <typename Write>
Span written(std::string& arena, Declaration& declaration, Write&& write)
{
    std::size_t start = arena.size();
    std::string problem;
    if (write(problem))
        return Span{start, arena.size() - start};
    arena.resize(start);
    declaration.problem = appendToArena(arena, problem);
    return Span{};
}

Declaration readTypedef(Tokens tokens, const Dialect& dialect, std::string& arena)
{
    Declaration declaration;
    std::size_t open = 1;
    while (open < tokens.size() && !is(tokens[open], '('))
        ++open;
    std::size_t innerClose = closingParenthesis(tokens, open);
    if (innerClose == std::string_view::npos || innerClose == open + 1)
        return declaration;
    std::string_view name = tokens[innerClose - 1];
    if (!startsWith(name, "PFN") || !endsWith(name, "PROC") || !onlyIdentifiersAndStars(tokens, open + 1, innerClose))
        return declaration;
    declaration.kind = DeclarationKind::Typedef;
    declaration.name = appendToArena(arena, name);
    std::size_t listOpen = innerClose + 1;
    if (listOpen >= tokens.size() || !is(tokens[listOpen], '(') || closingParenthesis(tokens, listOpen) != tokens.size() - 1) {
        declaration.problem = appendToArena(arena, "its typedef is not a function pointer type");
        return declaration;
    }
    declaration.returnType = written(arena, declaration, [&](std::string& problem) {
        return appendReturnType(arena, tokens, 1, open, dialect, problem);
    });
    if (declaration.problem.size == 0)
        declaration.parameters = written(arena, declaration, [&](std::string& problem) {
            return appendParameters(arena, tokens, listOpen, tokens.size() - 1, problem);
        });
    return declaration;
}

// A prototype is told by the calling convention before its name, or, where
// that is missing, by the name's prefix, so that no entry point is passed
// over unseen.
Declaration readPrototype(Tokens tokens, const Dialect& dialect, std::string& arena)
{
    Declaration declaration;
    std::size_t open = 0;
    while (open < tokens.size() && !is(tokens[open], '('))
        ++open;
    if (open == 0 || open == tokens.size() || !isIdentifier(tokens[open - 1]))
        return declaration;
    std::string_view name = tokens[open - 1];
    // GLX has no calling convention: its prototypes are told by the name.
    bool convention = dialect.callingConvention.empty() || (open >= 2 && tokens[open - 2] == dialect.callingConvention);
    bool prefixed = startsWith(name, dialect.namePrefix) && name.size() > dialect.namePrefix.size();
    if (!convention && !prefixed)
        return declaration;
    declaration.kind = DeclarationKind::Prototype;
    declaration.name = appendToArena(arena, name);
    if (!prefixed)
        declaration.problem =
            appendToArena(arena, "the name does not begin with \"" + std::string(dialect.namePrefix) + "\" and more");
    else if (!convention)
        declaration.problem = appendToArena(arena, "no " + std::string(dialect.callingConvention) + " before the name");
    return declaration;
}

}  // namespace

void appendPointerTypeName(std::string& out, std::string_view entryPoint)
{
    out += "PFN";
    std::size_t at = out.size();
    out.append(entryPoint);
    for (std::size_t i = at; i < out.size(); ++i)
        if (out[i] >= 'a' && out[i] <= 'z')
            out[i] = static_cast<char>(out[i] - 'a' + 'A');
    out += "PROC";
}

std::string pointerTypeName(std::string_view entryPoint)
{
    std::string name;
    appendPointerTypeName(name, entryPoint);
    return name;
}

Declaration readDeclaration(std::string_view statement, const Dialect& dialect, TokenList& tokens, std::string& arena)
{
    std::size_t first = 0;
    while (first < statement.size() && isBlankByte(statement[first]))
        ++first;
    if (statement.compare(first, 7, "typedef") == 0) {
        tokenize(statement, tokens);
        if (tokens[0] == "typedef")
            return readTypedef(tokens, dialect, arena);
    }
    // A prototype gives only its name, which stands before its first "(".
    std::size_t open = statement.find('(');
    if (open == std::string_view::npos)
        return {};
    tokenize(statement.substr(0, open + 1), tokens);
    return readPrototype(tokens, dialect, arena);
}
