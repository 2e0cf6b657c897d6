#include "debug_emitter.h"

#include <gtest/gtest.h>

#include "debug_names.h"
#include "program_state.h"
#include "test_profile.h"

namespace {

// The letter of each kind of parameter type the registry's headers write.
TEST(DebugEmitter, EachParameterTypeHasTheKindItIsShownAs)
{
    const struct {
        const char* type;
        char kind;
    } cases[] = {
        {"GLenum", 'e'},          {"const GLenum", 'e'},    {"GLbitfield", 'x'},      {"GLint", 'i'},
        {"GLsizei", 'i'},         {"GLsizeiptr", 'i'},      {"GLint64EXT", 'i'},      {"GLfixed", 'i'},
        {"GLuint", 'u'},          {"GLboolean", 'u'},       {"GLuint64", 'u'},        {"GLhalfNV", 'u'},
        {"GLfloat", 'f'},         {"GLclampd", 'f'},        {"const GLfloat *", 'p'}, {"const GLchar *const*", 'p'},
        {"void *", 'p'},          {"GLsync", 'p'},          {"GLeglImageOES", 'p'},   {"GLDEBUGPROC", 'F'},
        {"GLDEBUGPROCAMD", 'F'},  {"GLhandleARB", 'h'},     {"GLvoid", '?'},          {"struct _cl_event", '?'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(debugArgumentKind(c.type), c.kind) << c.type;
}

// A wrapper keeps each argument by its kind, calls through the pointer
// (parenthesised, past its own macro) and passes the result on; its locals
// have the loader's prefix, which no parameter's name has. A group the
// names give a GLenum parameter is referenced and marked as used.
TEST(DebugEmitter, WrapperKeepsTheArgumentsCallsThroughThePointerAndReturnsItsResult)
{
    resetProgramState();
    DebugNames names;
    names.groups.push_back({"ShaderType", {{0x8B30, "GL_FRAGMENT_SHADER"}}});
    names.parameterGroups["glCreateShaderProgramv"] = {0};
    DebugForm = &names;
    VariantProfile profile = testProfile;
    profile.pointerPrefix = "quorvi_";
    emitDebugWrapper({"GLuint APIENTRY", "glCreateShaderProgramv",
                      "(GLenum type, GLsizei count, const GLchar *const*strings)"},
                     profile);
    EXPECT_EQ(DebugDeclarationText,
              "extern GLuint APIENTRY quorvi_debug_glCreateShaderProgramv(GLenum type, GLsizei count, "
              "const GLchar *const*strings);\n"
              "#define quorvi_glCreateShaderProgramv(...) quorvi_debug_glCreateShaderProgramv(__VA_ARGS__)\n");
    EXPECT_EQ(DebugWrapperText,
              "\nstatic const struct quorvi_debug_group *const quorvi_debug_groups_glCreateShaderProgramv[] = "
              "{&quorvi_debug_group_ShaderType, NULL, NULL};\n"
              "static const struct quorvi_debug_call quorvi_debug_call_glCreateShaderProgramv = "
              "{\"glCreateShaderProgramv\", \"eip\", quorvi_debug_groups_glCreateShaderProgramv};\n\n"
              "GLuint APIENTRY quorvi_debug_glCreateShaderProgramv(GLenum type, GLsizei count, "
              "const GLchar *const*strings)\n{\n"
              "\tGLuint quorvi_debug_result;\n"
              "\tunion quorvi_debug_value quorvi_debug_values[3];\n"
              "\tquorvi_debug_values[0].u = (unsigned long long)type;\n"
              "\tquorvi_debug_values[1].i = (long long)count;\n"
              "\tquorvi_debug_values[2].p = (const void *)strings;\n"
              "\tquorvi_debug_before(&quorvi_debug_call_glCreateShaderProgramv, quorvi_debug_values);\n"
              "\tquorvi_debug_result = (quorvi_glCreateShaderProgramv)(type, count, strings);\n"
              "\tquorvi_debug_after(&quorvi_debug_call_glCreateShaderProgramv, quorvi_debug_values);\n"
              "\treturn quorvi_debug_result;\n}\n");
    EXPECT_EQ(DebugGroupsUsed, std::set<int>{0});
    resetProgramState();
}

// glGetError is never wrapped: the post-call check calls it, and a
// program's own call must still see what the check left.
TEST(DebugEmitter, GlGetErrorAndAnEntryPointWithoutArgumentsAreWrappedAsTheyMustBe)
{
    resetProgramState();
    const DebugNames names;
    DebugForm = &names;
    VariantProfile profile = testProfile;
    profile.pointerPrefix = "quorvi_";
    emitDebugWrapper({"GLenum APIENTRY", "glGetError", "(void)"}, profile);
    EXPECT_EQ(DebugDeclarationText, "");
    EXPECT_EQ(DebugWrapperText, "");
    emitDebugWrapper({"void APIENTRY", "glPopDebugGroup", "(void)"}, profile);
    EXPECT_NE(DebugWrapperText.find("\tquorvi_debug_before(&quorvi_debug_call_glPopDebugGroup, NULL);\n"
                                    "\t(quorvi_glPopDebugGroup)();\n"),
              std::string::npos)
        << DebugWrapperText;
    EXPECT_EQ(DebugWrapperText.find("union"), std::string::npos);
    resetProgramState();
}

}  // namespace
