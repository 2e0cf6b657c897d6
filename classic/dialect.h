#pragma once

#include <string>
#include <string_view>

// The words that tell a GL, GL ES, WGL, EGL or GLX header apart, and the
// spellings the classic layout writes for each. GL and GL ES share the block
// prefix; a header's first prototype tells them apart by its calling
// convention. GLX prototypes have no calling convention (empty here): the
// classic layout writes them "extern <type> glXName (...)", their typedefs
// "( *PFNGLX...PROC)".
struct Dialect {
    std::string_view blockPrefix;         // "GL_": block names
    std::string_view sectionMacro;        // "GL_GLEXT_PROTOTYPES"
    std::string_view leadWord;            // "GLAPI": first word of a written prototype
    std::string_view callingConvention;   // "APIENTRY"
    std::string_view pointerConvention;   // "APIENTRYP": inside a written typedef's first parentheses
    std::string_view namePrefix;          // "gl": entry point names
    bool wgl;
    std::string_view kindName;            // "GL", "GL ES", "WGL": the header kind in messages
    // What a "void *" return type is written as, so that the generators'
    // capture does not read it as void; empty where the header has no such
    // type (EGL), and such an entry point is left out.
    std::string_view voidPointerType = "GLvoid";
};

extern const Dialect kGlDialect;
extern const Dialect kEsDialect;
extern const Dialect kWglDialect;
extern const Dialect kEglDialect;
extern const Dialect kGlxDialect;

// The kind of a dialect's blocks in messages: its block prefix without the
// underscore ("GL", "WGL", "EGL", "GLX").
std::string_view blockKindOf(const Dialect& dialect);

// The header kind with its article, for messages: "a GL", "an EGL".
std::string kindWithArticle(const Dialect& dialect);
