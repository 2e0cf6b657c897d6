#pragma once

#include <string_view>

// The words that tell a GL header from a WGL header, and the spellings the
// classic layout writes for each.
struct Dialect {
    std::string_view blockPrefix;         // "GL_": block names
    std::string_view sectionMacro;        // "GL_GLEXT_PROTOTYPES"
    std::string_view leadWord;            // "GLAPI": first word of a written prototype
    std::string_view callingConvention;   // "APIENTRY"
    std::string_view pointerConvention;   // "APIENTRYP": inside a written typedef's first parentheses
    std::string_view namePrefix;          // "gl": entry point names
    bool wgl;
};

extern const Dialect kGlDialect;
extern const Dialect kWglDialect;
