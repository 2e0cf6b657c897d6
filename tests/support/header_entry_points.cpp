#include "header_entry_points.h"

#include <cctype>
#include <regex>

namespace {

bool isWordCharacter(char c)
{
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Words, and every other non-blank character on its own.
std::vector<std::string> tokens(const std::string& text)
{
    // "const GLfloat*v" gives const, GLfloat, * and v, the same tokens as "const GLfloat * v".
    std::vector<std::string> result;
    for (std::size_t i = 0; i < text.size();) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (isWordCharacter(text[i])) {
            std::size_t end = i;
            while (end < text.size() && isWordCharacter(text[end]))
                ++end;
            result.push_back(text.substr(i, end - i));
            i = end;
        } else {
            result.push_back(text.substr(i, 1));
            ++i;
        }
    }
    return result;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += ' ';
        // Only a whole token is replaced, so a longer word that contains VOID stays as it is.
        text += word == "GLvoid" || word == "VOID" ? "void" : word;
    }
    return text;
}

bool isIdentifier(const std::string& token)
{
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// Works from the back: array groups first, then the name, then one star per group. "const GLint
// v[2][3]" loses both groups, gives up v as its name and ends with the type "const GLint * *".
Parameter parameter(std::vector<std::string> words)
{
    // Trailing "[N]" groups make the parameter a pointer.
    int arrays = 0;
    while (!words.empty() && words.back() == "]") {
        auto open = words.end();
        while (open != words.begin() && *(open - 1) != "[")
            --open;
        // A "]" without its "[" ends the loop; nothing would be erased, so it would otherwise
        // never finish.
        if (open == words.begin())
            break;
        words.erase(open - 1, words.end());
        ++arrays;
    }
    std::string name;
    // A single word is a type without a name, as in "GLint", hence the minimum of two.
    if (words.size() >= 2 && isIdentifier(words.back())) {
        name = words.back();
        words.pop_back();
    }
    for (int i = 0; i < arrays; ++i)
        words.push_back("*");
    return {joined(words), name};
}

std::string trimmed(const std::string& line)
{
    std::size_t begin = line.find_first_not_of(" \t\r");
    std::size_t end = line.find_last_not_of(" \t\r");
    // A blank line has no first character to keep and gives "". Stripping "\r" lets headers with
    // CRLF line ends match the exact comparisons.
    return begin == std::string::npos ? "" : line.substr(begin, end - begin + 1);
}

}  // namespace

std::string canonicalType(const std::string& text)
{
    return joined(tokens(text));
}

std::vector<Parameter> parameterList(const std::string& text)
{
    const std::vector<std::string> all = tokens(text);
    // void means no parameters only when it stands alone; "void *p" has three tokens and goes on
    // to be split.
    if (all.empty() || (all.size() == 1 && (all[0] == "void" || all[0] == "VOID" || all[0] == "GLvoid")))
        return {};
    std::vector<Parameter> parameters;
    std::vector<std::string> current;
    int depth = 0;
    for (const std::string& token : all) {
        if (token == "(" || token == "[")
            ++depth;
        if (token == ")" || token == "]")
            --depth;
        // Commas inside parentheses or brackets belong to one parameter: "void (*f)(int, int),
        // GLint n" is split once, before GLint.
        if (token == "," && depth == 0) {
            parameters.push_back(parameter(current));
            current.clear();
        } else {
            current.push_back(token);
        }
    }
    // No comma follows the last parameter, so it is added after the loop.
    parameters.push_back(parameter(current));
    return parameters;
}

std::string spelled(const std::vector<Parameter>& parameters)
{
    if (parameters.empty())
        return "void";
    std::string text;
    for (const Parameter& p : parameters) {
        if (!text.empty())
            text += ", ";
        text += p.type + (p.name.empty() ? "" : " " + p.name);
    }
    return text;
}

std::string pointerTypeOf(const std::string& entryPoint)
{
    std::string type = "PFN";
    // Digits and underscores pass through unchanged: glFoo2D becomes PFNGLFOO2DPROC.
    for (char c : entryPoint)
        type += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return type + "PROC";
}

HeaderEntryPoints readHeaderEntryPoints(const std::string& header)
{
    // One declaration per line in every header this is used on; GL ES spells
    // GLAPI, APIENTRY and APIENTRYP as GL_APICALL, GL_APIENTRY and GL_APIENTRYP,
    // EGL as EGLAPI, EGLAPIENTRY and EGLAPIENTRYP; GLX has no calling
    // convention, its typedefs a bare "*".
    static const std::regex glPrototype(
        R"(^(?:GLAPI|GL_APICALL|EGLAPI)\s+(.*?)\s*\b(?:GL_|EGL)?APIENTRY\s+(\w+)\s*\((.*)\)\s*;)");
    static const std::regex wglPrototype(R"(^(?:extern\s+)?(.*?)\s*\bWINAPI\s+(\w+)\s*\((.*)\)\s*;)");
    static const std::regex glxPrototype(R"(^(?:extern\s+)?(.*?)\s*\b(glX\w+)\s*\((.*)\)\s*;)");
    static const std::regex pointerTypedef(
        R"(^typedef\s+(.*?)\s*\(\s*(?:(?:GL_|EGL)?APIENTRYP|APIENTRY\s*\*|WINAPI\s*\*|\*)\s*(PFN\w+)\s*\)\s*\((.*)\)\s*;)");
    static const std::regex blockOpening(R"(^#\s*ifndef\s+((?:W|E)?GL_\w+|GLX_\w+)$)");

    HeaderEntryPoints result;
    std::string block, opened;
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find('\n', start);
        if (end == std::string::npos)
            end = header.size();
        const std::string line = trimmed(header.substr(start, end - start));
        start = end + 1;

        std::smatch match;
        if (!opened.empty() && line == "#define " + opened + " 1")
            block = opened;
        opened.clear();
        if (std::regex_match(line, match, blockOpening)) {
            opened = match[1];
        } else if (line.rfind("typedef", 0) == 0) {
            if (std::regex_search(line, match, pointerTypedef))
                result.typedefs[match[2]] = {canonicalType(match[1]), parameterList(match[3])};
        } else if (line.rfind("#", 0) != 0 &&
                   (std::regex_search(line, match, glPrototype) || std::regex_search(line, match, wglPrototype) ||
                    std::regex_search(line, match, glxPrototype))) {
            result.prototypes.push_back({match[2], block, {canonicalType(match[1]), parameterList(match[3])}});
        }
    }
    return result;
}
