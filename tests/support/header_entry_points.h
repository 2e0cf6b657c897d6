#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// An extension header read line by line, as a person reads it: its blocks,
// the entry points its prototypes declare and its function-pointer typedefs,
// in either layout, of GL, WGL or GL ES. It shares nothing with the programs'
// scanners, so that the tests can hold each against the other.

struct Parameter {
    std::string type;  // canonical, see canonicalType: "const GLfloat *"
    std::string name;  // empty when the declaration names none
    bool operator==(const Parameter& other) const { return type == other.type && name == other.name; }
};

struct Signature {
    std::string returnType;  // canonical
    std::vector<Parameter> parameters;  // empty for "(void)" and "()"
};

struct Prototype {
    std::string name;
    std::string block;  // the innermost "#ifndef X / #define X 1" block it stands in
    Signature signature;
};

struct HeaderEntryPoints {
    std::vector<Prototype> prototypes;          // in header order
    std::map<std::string, Signature> typedefs;  // by pointer type name
};

HeaderEntryPoints readHeaderEntryPoints(const std::string& header);

// A type spelled in words and stars, one blank between each; GLvoid and VOID
// are void, and so all spellings of one C type compare equal.
std::string canonicalType(const std::string& text);

// A declaration's parameter list (the text between its parentheses). An
// array parameter is the pointer it is in C: "GLuint a[2]" is "GLuint *" a.
std::vector<Parameter> parameterList(const std::string& text);

// "Parameter, ..." as a C declaration writes them, for messages.
std::string spelled(const std::vector<Parameter>& parameters);

// The pointer type a header declares for an entry point: PFN, the name in
// upper case, PROC.
std::string pointerTypeOf(const std::string& entryPoint);
