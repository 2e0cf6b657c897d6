#include "declaration.h"

#include <cstddef>

namespace {

using Tokens = const TokenList&;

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
    for (std::string_view w : words)
        if (w == word)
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
        if (tokens[i] == "(")
            ++depth;
        else if (tokens[i] == ")" && --depth == 0)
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

// Writes identifiers and stars: identifiers apart by separator, a star after
// an identifier by starSeparator, anything after a star glued to it.
void appendTypeText(std::string& out, Tokens tokens, std::size_t from, std::size_t to, char separator,
                    bool blankBeforeStar)
{
    for (std::size_t i = from; i < to; ++i) {
        bool star = tokens[i] == "*";
        if (i > from && tokens[i - 1] != "*" && (!star || blankBeforeStar))
            out += separator;
        out += tokens[i];
    }
}

bool onlyIdentifiersAndStars(Tokens tokens, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        if (tokens[i] != "*" && !isIdentifier(tokens[i]))
            return false;
    return true;
}

// The return type as the generators' capture reads it right: GL takes two
// blank-free words (type, convention) and counts a type beginning with
// "void" as void; WGL reads up to the first upper-case W and counts only a
// type beginning with "VOID" as void.
std::string returnTypeText(Tokens tokens, std::size_t from, std::size_t to, const Dialect& dialect,
                           std::string& problem)
{
    if (from == to || !onlyIdentifiersAndStars(tokens, from, to)) {
        problem = "return type \"" + joined(tokens, from, to) + "\" cannot be written";
        return {};
    }
    TokenList words(tokens.begin() + static_cast<std::ptrdiff_t>(from), tokens.begin() + static_cast<std::ptrdiff_t>(to));
    std::string_view voidWord = dialect.wgl ? "VOID" : "void";
    bool alone = words.size() == 1;
    if (alone && (words[0] == "void" || words[0] == "VOID" || words[0] == "GLvoid"))
        return std::string(voidWord);
    if (words[0] == voidWord)
        words[0] = dialect.wgl ? "void" : "GLvoid";  // a pointer must not read as "no value"
    else if (startsWith(words[0], voidWord)) {
        problem = "return type \"" + joined(tokens, from, to) + "\" would be read as void";
        return {};
    }
    std::string out;
    appendTypeText(out, words, 0, words.size(), dialect.wgl ? ' ' : '\t', dialect.wgl);
    if (dialect.wgl && out.find('W') != std::string::npos) {
        problem = "return type \"" + out + "\" holds an upper-case W before the calling convention";
        return {};
    }
    return out;
}

// One parameter, tokens [from, to): written with a name the forwarding call
// can take, an array as a pointer.
bool appendParameter(std::string& out, Tokens tokens, std::size_t from, std::size_t to, std::size_t number,
                     std::string& problem)
{
    bool array = false;
    if (to - from >= 3 && tokens[to - 1] == "]" && tokens[to - 3] == "[" && isIdentifierByte(tokens[to - 2][0])) {
        array = true;
        to -= 3;
    } else if (to - from >= 2 && tokens[to - 1] == "]" && tokens[to - 2] == "[") {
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
    out += tokens[to - 2] == "*" ? "" : " ";
    if (array)
        out += '*';
    out += tokens[to - 1];
    return true;
}

// The parameter list between the parentheses at open and close, "(...)".
std::string parameterText(Tokens tokens, std::size_t open, std::size_t close, std::string& problem)
{
    if (close == open + 1 || (close == open + 2 && tokens[open + 1] == "void"))
        return "(void)";
    std::string out = "(";
    std::size_t start = open + 1;
    std::size_t number = 1;
    for (std::size_t i = open + 1; i <= close; ++i) {
        if (tokens[i] == "(" || (tokens[i] == ")" && i != close)) {
            problem = "parameter " + std::to_string(number) + " holds parentheses, so it cannot be forwarded";
            return {};
        }
        if (tokens[i] != "," && i != close)
            continue;
        if (number > 1)
            out += ", ";
        if (!appendParameter(out, tokens, start, i, number, problem))
            return {};
        start = i + 1;
        ++number;
    }
    return out + ")";
}

Declaration readTypedef(Tokens tokens, const Dialect& dialect)
{
    Declaration declaration;
    std::size_t open = 1;
    while (open < tokens.size() && tokens[open] != "(")
        ++open;
    std::size_t innerClose = closingParenthesis(tokens, open);
    if (innerClose == std::string_view::npos || innerClose == open + 1)
        return declaration;
    std::string_view name = tokens[innerClose - 1];
    if (!startsWith(name, "PFN") || !endsWith(name, "PROC") || !onlyIdentifiersAndStars(tokens, open + 1, innerClose))
        return declaration;
    declaration.kind = DeclarationKind::Typedef;
    declaration.name = std::string(name);
    std::size_t listOpen = innerClose + 1;
    if (listOpen >= tokens.size() || tokens[listOpen] != "(" || closingParenthesis(tokens, listOpen) != tokens.size() - 1) {
        declaration.problem = "its typedef is not a function pointer type";
        return declaration;
    }
    declaration.returnType = returnTypeText(tokens, 1, open, dialect, declaration.problem);
    if (declaration.problem.empty())
        declaration.parameters = parameterText(tokens, listOpen, tokens.size() - 1, declaration.problem);
    return declaration;
}

Declaration readPrototype(Tokens tokens, const Dialect& dialect)
{
    Declaration declaration;
    std::size_t open = 0;
    while (open < tokens.size() && tokens[open] != "(")
        ++open;
    if (open < 2 || open == tokens.size() || tokens[open - 2] != dialect.callingConvention ||
        !isIdentifier(tokens[open - 1]))
        return declaration;
    declaration.kind = DeclarationKind::Prototype;
    declaration.name = std::string(tokens[open - 1]);
    if (!startsWith(declaration.name, dialect.namePrefix) || declaration.name.size() == dialect.namePrefix.size())
        declaration.problem = "the name does not begin with \"" + std::string(dialect.namePrefix) + "\" and more";
    return declaration;
}

}  // namespace

std::string pointerTypeName(std::string_view entryPoint)
{
    std::string name = "PFN";
    for (char c : entryPoint)
        name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name + "PROC";
}

Declaration readDeclaration(std::string_view statement, const Dialect& dialect, TokenList& tokens)
{
    tokenize(statement, tokens);
    if (tokens.empty())
        return {};
    if (tokens[0] == "typedef")
        return readTypedef(tokens, dialect);
    return readPrototype(tokens, dialect);
}
