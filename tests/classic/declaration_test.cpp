// Reading one statement of a block: what a typedef's return type and
// parameters become, and which entry points cannot be written.
#include <gtest/gtest.h>

#include "declaration.h"

namespace {

// A declaration with its texts taken out of the block's store.
struct Read {
    DeclarationKind kind;
    std::string name, returnType, parameters, problem;
};

Read read(const std::string& statement, const Dialect& dialect = kGlDialect)
{
    TokenList tokens;
    std::string arena = "earlier text";
    Declaration d = readDeclaration(statement, dialect, tokens, arena);
    auto text = [&](Span span) { return std::string(spanText(arena, span)); };
    return {d.kind, text(d.name), text(d.returnType), text(d.parameters), text(d.problem)};
}

struct TypedefCase {
    const char* statement;
    const Dialect* dialect;
    const char* returnType;  // as written
    const char* parameters;
};

TEST(Declaration, TypedefsAreWrittenSoTheCaptureReadsThemRight)
{
    const TypedefCase cases[] = {
        // The GL capture takes two blank-free words before the name.
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum target, const GLfloat *v)", &kGlDialect, "void",
         "(GLenum target, const GLfloat *v)"},
        {"typedef const GLubyte *(APIENTRYP PFNGLGETSTRINGIPROC) (GLenum name, GLuint index)", &kGlDialect,
         "const\tGLubyte*", "(GLenum name, GLuint index)"},
        // A type beginning with "void" counts as void for the GL capture.
        {"typedef void *(APIENTRYP PFNGLMAPBUFFERPROC) (GLenum target, GLenum access)", &kGlDialect, "GLvoid*",
         "(GLenum target, GLenum access)"},
        {"typedef void ** (APIENTRY * PFNGLFOOPROC) (void)", &kGlDialect, "GLvoid**", "(void)"},
        {"typedef GLvoid (APIENTRYP PFNGLFOOPROC) ()", &kGlDialect, "void", "(void)"},
        // Array parameters forward as their name, not their size.
        {"typedef GLenum (APIENTRYP PFNGLFOOPROC) (GLuint baseAndCount[2], const GLchar *names[])", &kGlDialect,
         "GLenum", "(GLuint *baseAndCount, const GLchar **names)"},
        // Parameter text is written again with single blanks and ", ".
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLsizei count,const GLchar*const\n *string)", &kGlDialect, "void",
         "(GLsizei count, const GLchar *const *string)"},
        // WGL: only VOID is void, and the return text may hold blanks.
        {"typedef void (WINAPI * PFNWGLFREEMEMORYNVPROC) (void *pointer)", &kWglDialect, "VOID", "(void *pointer)"},
        {"typedef VOID *(WINAPI * PFNWGLFOOPROC) (HDC hdc)", &kWglDialect, "void *", "(HDC hdc)"},
        {"typedef const char *(WINAPI * PFNWGLGETEXTENSIONSSTRINGARBPROC) (HDC hdc)", &kWglDialect, "const char *",
         "(HDC hdc)"},
    };
    for (const TypedefCase& c : cases) {
        Read d = read(c.statement, *c.dialect);
        EXPECT_EQ(d.kind, DeclarationKind::Typedef) << c.statement;
        EXPECT_EQ(d.problem, "") << c.statement;
        EXPECT_EQ(d.returnType, c.returnType) << c.statement;
        EXPECT_EQ(d.parameters, c.parameters) << c.statement;
    }
}

TEST(Declaration, EntryPointsThatCannotBeWrittenSayWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum, const GLfloat *)", "parameter 1 has no name"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum a, const GLenum)", "parameter 2 has no name"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum a, unsigned int)", "parameter 2 has no name"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (void (*callback)(int), GLenum a)", "holds parentheses"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLfloat m[4][4])", "cannot be written"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum a,)", "parameter 2 has no name"},
        {"typedef voidptr (APIENTRYP PFNGLFOOPROC) (GLenum a)", "would be read as void"},
        {"typedef unsigned \xff (APIENTRYP PFNGLFOOPROC) (GLenum a)", "cannot be written"},
        {"typedef void (APIENTRYP PFNGLFOOPROC)", "not a function pointer type"},
        {"typedef void (APIENTRYP PFNGLFOOPROC) (GLenum a) extra", "not a function pointer type"},
    };
    for (const auto& [statement, why] : cases) {
        Read d = read(statement);
        EXPECT_EQ(d.kind, DeclarationKind::Typedef) << statement;
        EXPECT_NE(d.problem.find(why), std::string::npos) << statement << ": " << d.problem;
    }
    for (const char* type : {"HWND", "WORD"}) {
        Read w = read("typedef " + std::string(type) + " (WINAPI * PFNWGLGETWINDOWPROC) (HDC hdc)", kWglDialect);
        EXPECT_NE(w.problem.find("upper-case W"), std::string::npos) << type << ": " << w.problem;
    }
}

TEST(Declaration, PrototypesGiveTheirNameOnly)
{
    Read gl = read("GLAPI const GLubyte *APIENTRY glGetStringi (GLenum name, GLuint index)");
    EXPECT_EQ(gl.kind, DeclarationKind::Prototype);
    EXPECT_EQ(gl.name, "glGetStringi");
    EXPECT_EQ(gl.problem, "");
    Read wgl = read("BOOL WINAPI wglSwapIntervalEXT (int interval)", kWglDialect);
    EXPECT_EQ(wgl.kind, DeclarationKind::Prototype);
    EXPECT_EQ(wgl.name, "wglSwapIntervalEXT");
    EXPECT_NE(read("GLAPI void APIENTRY foo (void)").problem, "");
    EXPECT_NE(read("GLAPI void APIENTRY gl (void)").problem, "");
    // Without the convention the name's prefix still tells an entry point, which is then warned about.
    Read bare = read("GLAPI void GLAPIENTRY glNoConvention (void)");
    EXPECT_EQ(bare.kind, DeclarationKind::Prototype);
    EXPECT_EQ(bare.name, "glNoConvention");
    EXPECT_EQ(bare.problem, "no APIENTRY before the name");
}

TEST(Declaration, OtherStatementsAreNotEntryPoints)
{
    const char* const statements[] = {
        "typedef char GLchar",
        "typedef void (APIENTRY *GLDEBUGPROC)(GLenum source, GLuint id)",  // a callback, not an entry point
        "typedef struct __GLsync *GLsync",
        "DECLARE_HANDLE(HPBUFFERARB)",
        "GLAPI void APIENTRY glFoo",  // no parameter list
        "extern int x",
        "",
    };
    for (const char* statement : statements)
        EXPECT_EQ(read(statement).kind, DeclarationKind::Other) << statement;
    EXPECT_EQ(read("BOOL WINAPI wglFoo (int a)").kind, DeclarationKind::Other);  // WINAPI is not GL's convention
}

TEST(Declaration, PointerTypeNameIsUpperCaseBetweenPfnAndProc)
{
    EXPECT_EQ(pointerTypeName("glGetStringi"), "PFNGLGETSTRINGIPROC");
    EXPECT_EQ(pointerTypeName("wglSwapIntervalEXT"), "PFNWGLSWAPINTERVALEXTPROC");
}

}  // namespace
