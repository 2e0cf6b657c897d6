/*
 * Builds the fixed C text that surrounds a generated probe body, by splicing prefixes and file
 * names between adjacent string literals, so macro arguments must themselves expand to string
 * literals. The source's opening frame declares the block type, handler and saved set that the
 * body's stubs, table and copy functions use; its closing frame searches that table and calls the
 * body's save, restore and lack functions, so the body has to stand between them. The context
 * reader goes into the closing frame, after the marking functions it calls and before the probe
 * that calls it. At run time the probe sets flags from the version, then from the listed
 * extensions, and only then runs the lack functions.
 */
#pragma once

// The constant texts of a probe companion. The probe generators write the
// same C for GL, GL ES and WGL but for the names, which begin with the
// library's prefix ("quorvi_", "QUORVI_"), and the reading of the context,
// which each variant gives: a function <lower>read_version(int *major, int
// *minor) that returns 0 without a current context, and
// <lower>list_extensions(int major) that hands each extension the context
// lists to <lower>mark_listed or a blank-separated list of them to
// <lower>mark_list.

#include <string_view>

#include "generated_texts.h"

// The prefixes of the companion's names, as the generated bodies spell them,
// and the lead of its version blocks' names.
struct ProbeTexts {
    // Has to be the same text as the lower argument of the frame macros, because frames and bodies
    // name each other's symbols. With "quorvi_", the body's table is quorvi_blocks, which the
    // closing frame's search walks by that name, and the body's stubs call quorvi_handler, which
    // the opening frame defines. If the two differed, the generated source would refer to
    // undeclared names. An entry point glFoo gets the stub quorvi_missing_glFoo, and a block
    // GL_ARB_foo the function quorvi_lack_GL_ARB_foo. The view owns nothing, so the characters it
    // refers to must live as long as it is used.
    std::string_view lowerPrefix;  // "quorvi_": functions, types, static names
    // Put before the block's full name, so "QUORVI_" and GL_VERSION_3_0 give the flag
    // QUORVI_GL_VERSION_3_0. Without a prefix the flag could not be declared: GL headers define
    // GL_VERSION_3_0 as a macro with the value 1, and the preprocessor would turn the declaration
    // into "extern int 1;". The same spelling serves the extern declaration, the definition, the
    // member of the pointer set, the address in the block table and the tests in the lack
    // functions. The frames reach flags through the table's flag pointer and never spell their
    // names.
    std::string_view upperPrefix;  // "QUORVI_": the flags, before the block name
    // Tells blockVersion which names carry a version. With "GL_VERSION_", the name GL_VERSION_4_6
    // leaves "4_6", split at its first underscore into 4 and 6; GL_ES_VERSION_3_0 doesn't begin
    // with this lead and gives 0 and 0, as an extension does. The choice decides how the generated
    // probe offers the block: a major above 0 is compared with the context's version and ignored
    // when met in the extension list, while a major of 0 is offered only when the context lists
    // the name. A lead that doesn't fit the library's names would therefore leave its version
    // blocks waiting for a listing.
    std::string_view versionBlockLead;  // "GL_VERSION_": <lead><major>_<minor> is a version block
};

// Opens the companion's header: guard, the loader's header, the interface.
#define QUORVI_PROBE_HEADER_FRAME_OPEN(lower, upper, loaderHeader)                          \
    "\n#ifndef " upper "PROBE_H\n#define " upper "PROBE_H\n\n"                              \
    "#include \"" loaderHeader "\"\n\n"                                                     \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"                                        \
    "/* Called in place of an entry point of a block that the current context\n"            \
    "   lacks, with the names of the entry point and of its block. */\n"                    \
    "typedef void (*" lower "missing_handler)(const char *function, const char *block);\n\n" \
    "/* With the context current, and before the first call of a wanted entry\n"            \
    "   point: reads the context's version and extensions, sets the flag of every\n"        \
    "   wanted block and points each entry point of a block the context lacks at a\n"       \
    "   stub that calls the missing handler. Returns the number of wanted blocks the\n"     \
    "   context lacks, or -1 without a current context (nothing is changed then).\n"       \
    "   Called again, after another context was made current, it puts every wanted\n"       \
    "   pointer back to its lazy stub first. */\n"                                          \
    "int " lower "probe(void);\n\n"                                                         \
    "/* Returns the handler in place before; NULL restores the default, which\n"            \
    "   logs the call through SDL_LogError and calls abort(). */\n"                         \
    lower "missing_handler " lower "set_missing_handler(" lower "missing_handler handler);\n\n" \
    "/* 1 when the current context offers the block, 0 when it lacks it. */\n"

// Undoes the opening frame in reverse: first the brace of extern "C", then the include guard. The
// brace stays under __cplusplus because a C compiler never saw the opening one. As the linkage
// block spans the whole body, the flags, the pointer set's functions and the probe are declared
// with C linkage in C++ too, which matches the source, whose definitions stand in a block of the
// same kind. No prefix occurs in this text, so one constant serves every library where the opening
// frame needs a macro. The leading newline keeps the directive at the start of a line whatever the
// body ends with.
inline constexpr std::string_view kProbeHeaderFrameClose = "\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n";

// Opens the companion's source: its header, the block table's type and the
// missing handler.
#define QUORVI_PROBE_SOURCE_FRAME_OPEN(lower, library, probeHeader)                         \
    "\n#include \"" probeHeader "\"\n\n"                                                    \
    "#include <stdlib.h>\n#include <string.h>\n\n"                                          \
    "#include \"SDL.h\"\n\n"                                                                \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"                                        \
    "struct " lower "block {\n"                                                             \
    "\tconst char *name;\n"                                                                 \
    "\tint major, minor; /* a version block's version, 0 for an extension */\n"             \
    "\tint *flag;\n"                                                                        \
    "\tvoid (*lack)(void); /* points its entry points at their missing stubs */\n"          \
    "};\n\n"                                                                                \
    "static void " lower "default_missing(const char *function, const char *block)\n"       \
    "{\n"                                                                                   \
    "\tSDL_LogError(SDL_LOG_CATEGORY_APPLICATION, \"" library ": %s called, but the current context lacks %s\",\n" \
    "\t\tfunction, block);\n"                                                               \
    "\tabort();\n"                                                                          \
    "}\n\n"                                                                                 \
    "static " lower "missing_handler " lower "handler = " lower "default_missing;\n\n"      \
    "/* Set by the first successful " lower "probe(), which keeps the lazy stubs in " lower "lazy. */\n" \
    "static int " lower "probed;\n"                                                         \
    "static " lower "pointers " lower "lazy;\n\n"                                           \
    lower "missing_handler " lower "set_missing_handler(" lower "missing_handler handler)\n" \
    "{\n"                                                                                   \
    "\t" lower "missing_handler previous = " lower "handler;\n"                             \
    "\t" lower "handler = handler != NULL ? handler : " lower "default_missing;\n"          \
    "\treturn previous;\n"                                                                  \
    "}\n"

// Opens the source of quorvi's own form of the companion: the same, then
// stddef.h for the slot table's offsetof and the loader's lookup
// (generated_texts.h), which gives a function pointer, as ISO C wants for
// the conversion to a query's type.
#define QUORVI_PREFIXED_PROBE_SOURCE_FRAME_OPEN(lower, library, probeHeader) \
    QUORVI_PROBE_SOURCE_FRAME_OPEN(lower, library, probeHeader)          \
    "\n#include <stddef.h>\n\n" QUORVI_PREFIXED_LOOKUP(lower)

// The pieces of a context reader that GL and GL ES share (variants/gl,
// variants/es): the types of the query functions, in the header's calling
// convention; the reading of a version number; the reading of the version
// from glGetString(GL_VERSION), where a version string that otherKind (a C
// condition on text) holds for offers no version block; and the listing of
// the extensions, through glGetStringi from version 3.0 on and in the
// GL_EXTENSIONS string before.
#define QUORVI_PROBE_QUERY_TYPES(lower, convention)                                         \
    "\ntypedef const GLubyte *(" convention " *" lower "get_string_proc)(GLenum name);\n"   \
    "typedef const GLubyte *(" convention " *" lower "get_stringi_proc)(GLenum name, GLuint index);\n" \
    "typedef void (" convention " *" lower "get_integerv_proc)(GLenum name, GLint *data);\n\n"

// Takes a pointer to the caller's pointer and moves it past the digits, so that the caller can
// look at what follows: on "3.2" it returns 3 and leaves the text at ".2". Without a digit it
// returns 0 and moves nothing. Once the number reaches 10000 further digits are skipped but still
// consumed, which bounds the result at 99999 and rules out int overflow: "123456.7" gives 12345
// and stops at the dot. Block versions have at most four digits, so a number cut short this way
// still compares above each of them. It must be expanded before the version reader, which calls
// it.
#define QUORVI_PROBE_READ_NUMBER(lower)                                                     \
    "static int " lower "read_number(const char **text)\n"                                 \
    "{\n"                                                                                   \
    "\tint number = 0;\n"                                                                   \
    "\tfor (; **text >= '0' && **text <= '9'; ++*text) {\n"                                 \
    "\t\tif (number < 10000)\n"                                                             \
    "\t\t\tnumber = number * 10 + (**text - '0');\n"                                        \
    "\t}\n"                                                                                 \
    "\treturn number;\n"                                                                    \
    "}\n\n"

// The result says whether a version string was found, not whether a version was read: on 0 the
// probe returns -1 before it touches a flag or pointer. The caller must set both numbers to 0
// first, since some paths leave them alone: when otherKind holds neither is written, so each
// version block compares as lacking, and without a dot the minor is kept. otherKind is tested
// after the null check, so it may read text. "OpenGL ES 3.2" has 10 characters skipped before its
// first digit, then gives 3 and 2; in "4.6.0" whatever follows the 6 is ignored.
#define QUORVI_PROBE_READ_VERSION(lower, otherKind, lookup)                                 \
    "static int " lower "read_version(int *major, int *minor)\n"                           \
    "{\n"                                                                                   \
    "\t" lower "get_string_proc get_string = (" lower "get_string_proc)" lookup "(\"glGetString\");\n" \
    "\tconst char *text = get_string != NULL ? (const char *)get_string(GL_VERSION) : NULL;\n" \
    "\tif (text == NULL)\n"                                                                 \
    "\t\treturn 0;\n"                                                                       \
    "\tif (" otherKind ")\n"                                                               \
    "\t\treturn 1;\n"                                                                       \
    "\ttext += strcspn(text, \"0123456789\");\n"                                            \
    "\t*major = " lower "read_number(&text);\n"                                             \
    "\tif (*text == '.') {\n"                                                               \
    "\t\t++text;\n"                                                                         \
    "\t\t*minor = " lower "read_number(&text);\n"                                           \
    "\t}\n"                                                                                 \
    "\treturn 1;\n"                                                                         \
    "}\n\n"

// Core profiles reject GL_EXTENSIONS in glGetString, hence the indexed query from major 3 on; if
// either of its functions is not found, the string is tried instead, and mark_list ignores a null
// one. The count starts at 0, so a query that fails without writing it lists nothing, and a null
// name is skipped before strlen sees it. Marking only ever sets flags to 1: a name listed twice
// does no harm, but the probe must write its version results to the flags before this call, as
// doing so afterwards would reset each listed extension to 0.
#define QUORVI_PROBE_LIST_EXTENSIONS(lower, lookup)                                         \
    "static void " lower "list_extensions(int major)\n"                                    \
    "{\n"                                                                                   \
    "\t" lower "get_stringi_proc get_stringi = (" lower "get_stringi_proc)" lookup "(\"glGetStringi\");\n" \
    "\t" lower "get_integerv_proc get_integerv = (" lower "get_integerv_proc)" lookup "(\"glGetIntegerv\");\n" \
    "\tif (major >= 3 && get_stringi != NULL && get_integerv != NULL) {\n"                  \
    "\t\tGLint count = 0;\n"                                                                \
    "\t\tGLint i;\n"                                                                        \
    "\t\tget_integerv(0x821D /* GL_NUM_EXTENSIONS */, &count);\n"                           \
    "\t\tfor (i = 0; i < count; ++i) {\n"                                                   \
    "\t\t\tconst char *name = (const char *)get_stringi(GL_EXTENSIONS, (GLuint)i);\n"       \
    "\t\t\tif (name != NULL)\n"                                                             \
    "\t\t\t\t" lower "mark_listed(name, strlen(name));\n"                                   \
    "\t\t}\n"                                                                               \
    "\t} else {\n"                                                                          \
    "\t\t" lower "get_string_proc get_string = (" lower "get_string_proc)" lookup "(\"glGetString\");\n" \
    "\t\tif (get_string != NULL)\n"                                                         \
    "\t\t\t" lower "mark_list((const char *)get_string(GL_EXTENSIONS));\n"                  \
    "\t}\n"                                                                                 \
    "}\n"

// Closes the companion's source: the lookup of listed names in the block
// table, the variant's reading of the context (contextReader), the probe.
#define QUORVI_PROBE_SOURCE_FRAME_CLOSE(lower, contextReader)                               \
    "\n/* The wanted block of this name, from the table sorted by name, or NULL. */\n"      \
    "static const struct " lower "block *" lower "find_block(const char *name, size_t length)\n" \
    "{\n"                                                                                   \
    "\tsize_t low = 0;\n"                                                                   \
    "\tsize_t high = sizeof " lower "blocks / sizeof " lower "blocks[0] - 1;\n"             \
    "\twhile (low < high) {\n"                                                              \
    "\t\tsize_t middle = low + (high - low) / 2;\n"                                         \
    "\t\tconst char *candidate = " lower "blocks[middle].name;\n"                           \
    "\t\tint order = strncmp(candidate, name, length);\n"                                   \
    "\t\tif (order == 0)\n"                                                                 \
    "\t\t\torder = candidate[length] != '\\0';\n"                                           \
    "\t\tif (order == 0)\n"                                                                 \
    "\t\t\treturn &" lower "blocks[middle];\n"                                              \
    "\t\tif (order < 0)\n"                                                                  \
    "\t\t\tlow = middle + 1;\n"                                                             \
    "\t\telse\n"                                                                            \
    "\t\t\thigh = middle;\n"                                                                \
    "\t}\n"                                                                                 \
    "\treturn NULL;\n"                                                                      \
    "}\n\n"                                                                                 \
    "/* An extension the context lists: its block, if wanted, is offered. */\n"             \
    "static void " lower "mark_listed(const char *name, size_t length)\n"                  \
    "{\n"                                                                                   \
    "\tconst struct " lower "block *block = " lower "find_block(name, length);\n"          \
    "\tif (block != NULL && block->major == 0)\n"                                           \
    "\t\t*block->flag = 1;\n"                                                               \
    "}\n\n"                                                                                 \
    "/* Extension names separated by blanks. */\n"                                          \
    "static void " lower "mark_list(const char *list)\n"                                    \
    "{\n"                                                                                   \
    "\tif (list == NULL)\n"                                                                 \
    "\t\treturn;\n"                                                                         \
    "\tlist += strspn(list, \" \");\n"                                                      \
    "\twhile (*list != '\\0') {\n"                                                          \
    "\t\tsize_t length = strcspn(list, \" \");\n"                                           \
    "\t\t" lower "mark_listed(list, length);\n"                                             \
    "\t\tlist += length;\n"                                                                 \
    "\t\tlist += strspn(list, \" \");\n"                                                    \
    "\t}\n"                                                                                 \
    "}\n"                                                                                   \
    contextReader                                                                           \
    "\nint " lower "probe(void)\n"                                                          \
    "{\n"                                                                                   \
    "\tconst struct " lower "block *block;\n"                                               \
    "\tint major = 0;\n"                                                                    \
    "\tint minor = 0;\n"                                                                    \
    "\tint lacking = 0;\n"                                                                  \
    "\tif (!" lower "read_version(&major, &minor))\n"                                       \
    "\t\treturn -1;\n"                                                                      \
    "\tif (" lower "probed)\n"                                                              \
    "\t\t" lower "restore_pointers(&" lower "lazy);\n"                                      \
    "\telse\n"                                                                              \
    "\t\t" lower "save_pointers(&" lower "lazy);\n"                                         \
    "\t" lower "probed = 1;\n"                                                              \
    "\tfor (block = " lower "blocks; block->name != NULL; ++block)\n"                      \
    "\t\t*block->flag = block->major > 0 &&\n"                                              \
    "\t\t\t(major > block->major || (major == block->major && minor >= block->minor));\n"  \
    "\t" lower "list_extensions(major);\n"                                                  \
    "\tfor (block = " lower "blocks; block->name != NULL; ++block) {\n"                    \
    "\t\tif (!*block->flag) {\n"                                                            \
    "\t\t\tblock->lack();\n"                                                                \
    "\t\t\t++lacking;\n"                                                                    \
    "\t\t}\n"                                                                               \
    "\t}\n"                                                                                 \
    "\treturn lacking;\n"                                                                   \
    "}\n\n"                                                                                 \
    "#ifdef __cplusplus\n}\n#endif\n"
