#include "dialect.h"

const Dialect kGlDialect{"GL_", "GL_GLEXT_PROTOTYPES", "GLAPI", "APIENTRY", "APIENTRYP", "gl", false};
const Dialect kWglDialect{"WGL_", "WGL_WGLEXT_PROTOTYPES", "extern", "WINAPI", "WINAPI *", "wgl", true};
