/*
 * Describes the OpenGL probe generator as one constant table, which main passes to runGenerator
 * together with the scanner. The larger part is a macro holding C source text: it isn't run here
 * but goes into the closing frame of quorvi_probe.c. In that text quorvi_read_version fetches the
 * version string and returns 0 when there is none, and quorvi_list_extensions uses the major
 * version to choose between the indexed query and the single string. Names found go to
 * quorvi_mark_listed one by one, or to quorvi_mark_list as a whole string. The reader defines
 * neither function, so the surrounding frame text has to declare both ahead of it.
 */
#include "gl_probe_profile.h"

#include "generated_texts.h"
#include "gl_profile.h"
#include "probe_emitter.h"
#include "probe_texts.h"

namespace {

// The context's version from glGetString(GL_VERSION). An OpenGL ES context
// ("OpenGL ES 3.2 ...") offers no desktop version block, whatever its number,
// and lists its extensions in the GL_EXTENSIONS string, which every ES version
// has. A desktop context lists them through glGetStringi from 3.0 on, where
// a core profile refuses GL_EXTENSIONS, and in the string before.
// Every function is looked up through SDL, so nothing needs libGL at link time.
#define QUORVI_GL_CONTEXT_READER                                                            \
    "\ntypedef const GLubyte *(APIENTRY *quorvi_get_string_proc)(GLenum name);\n"           \
    "typedef const GLubyte *(APIENTRY *quorvi_get_stringi_proc)(GLenum name, GLuint index);\n" \
    "typedef void (APIENTRY *quorvi_get_integerv_proc)(GLenum name, GLint *data);\n\n"      \
    "static int quorvi_read_number(const char **text)\n"                                    \
    "{\n"                                                                                   \
    "\tint number = 0;\n"                                                                   \
    "\tfor (; **text >= '0' && **text <= '9'; ++*text) {\n"                                 \
    "\t\tif (number < 10000)\n"                                                             \
    "\t\t\tnumber = number * 10 + (**text - '0');\n"                                        \
    "\t}\n"                                                                                 \
    "\treturn number;\n"                                                                    \
    "}\n\n"                                                                                 \
    "static int quorvi_read_version(int *major, int *minor)\n"                              \
    "{\n"                                                                                   \
    "\tquorvi_get_string_proc get_string = (quorvi_get_string_proc)SDL_GL_GetProcAddress(\"glGetString\");\n" \
    "\tconst char *text = get_string != NULL ? (const char *)get_string(GL_VERSION) : NULL;\n" \
    "\tif (text == NULL)\n"                                                                 \
    "\t\treturn 0;\n"                                                                       \
    "\tif (strncmp(text, \"OpenGL ES\", 9) == 0)\n"                                          \
    "\t\treturn 1;\n"                                                                       \
    "\ttext += strcspn(text, \"0123456789\");\n"                                            \
    "\t*major = quorvi_read_number(&text);\n"                                               \
    "\tif (*text == '.') {\n"                                                               \
    "\t\t++text;\n"                                                                         \
    "\t\t*minor = quorvi_read_number(&text);\n"                                             \
    "\t}\n"                                                                                 \
    "\treturn 1;\n"                                                                         \
    "}\n\n"                                                                                 \
    "static void quorvi_list_extensions(int major)\n"                                       \
    "{\n"                                                                                   \
    "\tquorvi_get_stringi_proc get_stringi = (quorvi_get_stringi_proc)SDL_GL_GetProcAddress(\"glGetStringi\");\n" \
    "\tquorvi_get_integerv_proc get_integerv = (quorvi_get_integerv_proc)SDL_GL_GetProcAddress(\"glGetIntegerv\");\n" \
    "\tif (major >= 3 && get_stringi != NULL && get_integerv != NULL) {\n"                  \
    "\t\tGLint count = 0;\n"                                                                \
    "\t\tGLint i;\n"                                                                        \
    "\t\tget_integerv(0x821D /* GL_NUM_EXTENSIONS */, &count);\n"                           \
    "\t\tfor (i = 0; i < count; ++i) {\n"                                                   \
    "\t\t\tconst char *name = (const char *)get_stringi(GL_EXTENSIONS, (GLuint)i);\n"       \
    "\t\t\tif (name != NULL)\n"                                                             \
    "\t\t\t\tquorvi_mark_listed(name, strlen(name));\n"                                     \
    "\t\t}\n"                                                                               \
    "\t} else {\n"                                                                          \
    "\t\tquorvi_get_string_proc get_string = (quorvi_get_string_proc)SDL_GL_GetProcAddress(\"glGetString\");\n" \
    "\t\tif (get_string != NULL)\n"                                                         \
    "\t\t\tquorvi_mark_list((const char *)get_string(GL_EXTENSIONS));\n"                    \
    "\t}\n"                                                                                 \
    "}\n"

// The prefixes the emitter gets through the profile's last entry. The same two are passed as
// literals to the frame macros below, and the reader text above spells quorvi_ out in its function
// names, so a change of prefix must be made in all of these places or the generated C won't fit
// together. The object has static storage, so the pointer kept in the profile stays valid for the
// whole run.
const ProbeTexts glProbeTexts = {"quorvi_", "QUORVI_"};

}  // namespace

// Entries are matched by position, so they must keep the order of VariantProfile's members; two
// swapped strings would still compile. The header declares this object extern, which gives the
// const external linkage so that main can link to it. In the reader, "4.6.0" yields major 4 and
// minor 6, and the rest is ignored. A number stops growing once it reaches 10000, which prevents
// overflow, while its remaining digits are still skipped. An ES context returns 1 with major and
// minor left as the caller set them.
const VariantProfile glProbeProfile = {
    "quorvigen-probe",
    "quorvi_probe.h",
    "quorvi_probe.c",
    QUORVI_BANNER_TEXT("quorvigen-probe", "quorvi - OpenGL Extension Loading Library", "quorvi"),
    kSeparatorText,
    kNoticeText,
    QUORVI_PROBE_HEADER_FRAME_OPEN("quorvi_", "QUORVI_", "quorvi.h"),
    kProbeHeaderFrameClose,
    QUORVI_PROBE_SOURCE_FRAME_OPEN("quorvi_", "quorvi", "quorvi_probe.h"),
    "",
    QUORVI_PROBE_SOURCE_FRAME_CLOSE("quorvi_", QUORVI_GL_CONTEXT_READER),
    kGlReturnTextStop,
    kGlNamePrefixLength,
    kGlVoidWord,
    "GL_",
    "WGL_",
    "saldringen-probe",
    "glext.h",
    &probeEmitter,
    &glProbeTexts,
};
