#pragma once

#include <string>
#include <string_view>

#include "dialect.h"
#include "token_list.h"

enum class DeclarationKind {
    Other,      // anything but an entry point's prototype or pointer typedef
    Prototype,  // <lead words> <return type> <calling convention> <name> (<parameters>)
    Typedef,    // typedef <return type> (<convention> * PFN...PROC) (<parameters>)
};

// One statement of a block, read. For a typedef the return type and the
// parameters are already written as the classic layout needs them.
struct Declaration {
    DeclarationKind kind = DeclarationKind::Other;
    std::string name;        // the entry point's name, or the typedef's type name
    std::string returnType;  // typedef only
    std::string parameters;  // typedef only: "(...)"
    std::string problem;     // why the entry point cannot be written; empty when it can
};

// Reads statement (the text before a ";"). tokens is scratch storage.
Declaration readDeclaration(std::string_view statement, const Dialect& dialect, TokenList& tokens);

// The typedef name that pairs with an entry point: PFN + upper case + PROC.
std::string pointerTypeName(std::string_view entryPoint);
