/*
 * Defines one shared object per header kind and the wording for messages; dialectsAgree compares
 * their addresses, so a copy would not count as the same dialect.
 */
#include "dialect.h"

const Dialect kGlDialect{"GL_", "GL_GLEXT_PROTOTYPES", "GLAPI", "APIENTRY", "APIENTRYP", "gl", false, "GL"};
const Dialect kEsDialect{"GL_", "GL_GLEXT_PROTOTYPES", "GL_APICALL", "GL_APIENTRY", "GL_APIENTRYP", "gl", false,
                         "GL ES"};
const Dialect kWglDialect{"WGL_", "WGL_WGLEXT_PROTOTYPES", "extern", "WINAPI", "WINAPI *", "wgl", true, "WGL"};
const Dialect kEglDialect{"EGL_", "EGL_EGLEXT_PROTOTYPES", "EGLAPI", "EGLAPIENTRY", "EGLAPIENTRYP", "egl", false,
                          "EGL", ""};
const Dialect kGlxDialect{"GLX_", "GLX_GLXEXT_PROTOTYPES", "extern", "", " *", "glX", false, "GLX"};

std::string_view blockKindOf(const Dialect& dialect)
{
    return dialect.blockPrefix.substr(0, dialect.blockPrefix.size() - 1);
}

std::string kindWithArticle(const Dialect& dialect)
{
    // Only the first letter decides: "EGL" takes "an", while "GL ES" begins with G and takes "a".
    return (dialect.kindName.substr(0, 1) == "E" ? "an " : "a ") + std::string(dialect.kindName);
}
