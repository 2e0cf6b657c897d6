#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dialect.h"
#include "token_list.h"

enum class DeclarationKind {
    Other,      // anything but an entry point's prototype or pointer typedef
    Prototype,  // <lead words> <return type> <calling convention> <name> (<parameters>)
    Typedef,    // typedef <return type> (<convention> * PFN...PROC) (<parameters>)
};

// A stretch of a block's text store (the arena below). Offsets, not
// pointers, since the store grows while the block is read.
struct Span {
    std::size_t begin = 0;
    std::size_t size = 0;
};

inline std::string_view spanText(const std::string& arena, Span span)
{
    return std::string_view(arena).substr(span.begin, span.size);
}

// Appends text to arena and gives where it stands.
inline Span appendToArena(std::string& arena, std::string_view text)
{
    Span span{arena.size(), text.size()};
    arena += text;
    return span;
}

// One statement of a block, read. Its texts are appended to the block's
// store, so that reading a header allocates nothing per statement. For a
// typedef the return type and the parameters are already written as the
// classic layout needs them.
struct Declaration {
    DeclarationKind kind = DeclarationKind::Other;
    Span name;        // the entry point's name, or the typedef's type name
    Span returnType;  // typedef only
    Span parameters;  // typedef only: "(...)"
    Span problem;     // why the entry point cannot be written; empty when it can
};

// Reads statement (the text before a ";"). tokens is scratch storage; the
// texts go to the end of arena.
Declaration readDeclaration(std::string_view statement, const Dialect& dialect, TokenList& tokens, std::string& arena);

// The typedef name that pairs with an entry point: PFN + upper case + PROC.
void appendPointerTypeName(std::string& out, std::string_view entryPoint);
std::string pointerTypeName(std::string_view entryPoint);
