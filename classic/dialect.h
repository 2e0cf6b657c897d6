#pragma once

#include <string_view>

// The words that tell a GL, GL ES or WGL header apart, and the spellings the
// classic layout writes for each. GL and GL ES share the block prefix; a
// header's first prototype tells them apart by its calling convention.
struct Dialect {
    std::string_view blockPrefix;         // "GL_": block names
    std::string_view sectionMacro;        // "GL_GLEXT_PROTOTYPES"
    std::string_view leadWord;            // "GLAPI": first word of a written prototype
    std::string_view callingConvention;   // "APIENTRY"
    std::string_view pointerConvention;   // "APIENTRYP": inside a written typedef's first parentheses
    std::string_view namePrefix;          // "gl": entry point names
    bool wgl;
    std::string_view kindName;            // "GL", "GL ES", "WGL": the header kind in messages
};

extern const Dialect kGlDialect;
extern const Dialect kEsDialect;
extern const Dialect kWglDialect;
