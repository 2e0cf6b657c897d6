// The companion's reader and checks, on a small loader and, by hand, the
// companion a correct generator makes of it: it passes, and each kind of fault
// is reported on one line that names it.
#include <gtest/gtest.h>

#include <string>

#include "loader_proof.h"
#include "loader_stubs.h"
#include "probe_text.h"

namespace {

// The lower prefix starts function names such as quorvi_missing_glUnmap, the upper one flags such
// as QUORVI_GL_ARB_map. Both the reader and the checks get these names, so they must match the
// spelling in the companion texts below.
const ProbeNames kNames = {"quorvi_", "QUORVI_"};

// Two entry points in one block, and a version block without any.
const std::string kLoaderHeader =
    "\n/* GL_ARB_map */\nextern PFNGLMAPRANGEPROC glMapRange;\nextern PFNGLUNMAPPROC glUnmap;\n"
    "\n/* GL_VERSION_1_5 */\n";

// One stub returns a value and the other returns nothing, so both sides of the zero rule are
// covered: the companion's glMapRange stub must end in "return (void *)0;" and its glUnmap stub
// must not. Each block comment appears twice, first over the stubs and then over the pointer
// definitions. GL_VERSION_1_5 has neither, yet it still counts as a block.
const std::string kLoaderSource =
    "/* GL_ARB_map */\n"
    "static void * APIENTRY InitMapRange(GLenum target, GLintptr offset, GLuint *counts)\n"
    "{\n\tPFNGLMAPRANGEPROC proc;\n\tproc = (PFNGLMAPRANGEPROC)_GetProcAddress(\"glMapRange\");\n"
    "\tassert(proc != NULL);\n\tglMapRange = proc;\n\treturn glMapRange(target, offset, counts);\n}\n\n"
    "static void APIENTRY InitUnmap(GLenum target)\n"
    "{\n\tPFNGLUNMAPPROC proc;\n\tproc = (PFNGLUNMAPPROC)_GetProcAddress(\"glUnmap\");\n"
    "\tassert(proc != NULL);\n\tglUnmap = proc;\n\tglUnmap(target);\n}\n\n"
    "/* GL_VERSION_1_5 */\n"
    "/* GL_ARB_map */\n"
    "PFNGLMAPRANGEPROC glMapRange = InitMapRange;\nPFNGLUNMAPPROC glUnmap = InitUnmap;\n"
    "/* GL_VERSION_1_5 */\n";

// The two-line comment, the remark behind probed and the two prototypes belong to none of the
// lists in ProbeText, so the reader has to pass over them without reporting stray lines. The tabs
// before the members matter to the fault cases: "\tint QUORVI_GL_VERSION_1_5;\n" finds the member
// and not the extern line, where a space stands before int.
const std::string kProbeHeader =
    "extern int QUORVI_GL_ARB_map;\nextern int QUORVI_GL_VERSION_1_5;\n\n"
    "/* The pointers and flags,\n   saved and restored. */\n"
    "typedef struct quorvi_pointers {\n\tint probed; /* after a probe */\n\n"
    "\t/* GL_ARB_map */\n\tint QUORVI_GL_ARB_map;\n\tPFNGLMAPRANGEPROC glMapRange;\n\tPFNGLUNMAPPROC glUnmap;\n\n"
    "\t/* GL_VERSION_1_5 */\n\tint QUORVI_GL_VERSION_1_5;\n} quorvi_pointers;\n\n"
    "void quorvi_save_pointers(quorvi_pointers *out);\n"
    "void quorvi_restore_pointers(const quorvi_pointers *in);\n";

// GL_VERSION_1_5 gets 1, 5 in its row from the digits of its name, while GL_ARB_map has no version
// and gets 0, 0. The rows are in byte order because A sorts before V. A block without entry points
// still needs a flag, an empty lack function and a row. The fault cases search for exact pieces of
// this text, so a change of spacing or order here can leave a case without its phrase or make it
// hit another place.
const std::string kProbeSource =
    "\n/* GL_ARB_map */\nint QUORVI_GL_ARB_map = 0;\n\n"
    "static void * APIENTRY quorvi_missing_glMapRange(GLenum target, GLintptr offset, GLuint *counts)\n{\n"
    "\t(void)target;\n\t(void)offset;\n\t(void)counts;\n"
    "\tquorvi_handler(\"glMapRange\", \"GL_ARB_map\");\n\treturn (void *)0;\n}\n\n"
    "static void APIENTRY quorvi_missing_glUnmap(GLenum target)\n{\n"
    "\t(void)target;\n\tquorvi_handler(\"glUnmap\", \"GL_ARB_map\");\n}\n\n"
    "static void quorvi_lack_GL_ARB_map(void)\n{\n"
    "\tglMapRange = quorvi_missing_glMapRange;\n\tglUnmap = quorvi_missing_glUnmap;\n}\n"
    "\n/* GL_VERSION_1_5 */\nint QUORVI_GL_VERSION_1_5 = 0;\n\n"
    "static void quorvi_lack_GL_VERSION_1_5(void)\n{\n}\n"
    "\nstatic const struct quorvi_block quorvi_blocks[] = {\n"
    "\t{\"GL_ARB_map\", 0, 0, &QUORVI_GL_ARB_map, quorvi_lack_GL_ARB_map},\n"
    "\t{\"GL_VERSION_1_5\", 1, 5, &QUORVI_GL_VERSION_1_5, quorvi_lack_GL_VERSION_1_5},\n"
    "\t{NULL, 0, 0, NULL, NULL}\n};\n"
    "\nvoid quorvi_save_pointers(quorvi_pointers *out)\n{\n\tout->probed = quorvi_probed;\n"
    "\tout->QUORVI_GL_ARB_map = QUORVI_GL_ARB_map;\n\tout->glMapRange = glMapRange;\n\tout->glUnmap = glUnmap;\n"
    "\tout->QUORVI_GL_VERSION_1_5 = QUORVI_GL_VERSION_1_5;\n}\n"
    "\nvoid quorvi_restore_pointers(const quorvi_pointers *in)\n{\n"
    "\tQUORVI_GL_ARB_map = in->QUORVI_GL_ARB_map;\n\tglMapRange = in->glMapRange;\n\tglUnmap = in->glUnmap;\n"
    "\tQUORVI_GL_VERSION_1_5 = in->QUORVI_GL_VERSION_1_5;\n}\n";

// Only the companion varies: blocks and stubs are read from the same small loader on each call, so
// a difference that appears after an edit comes from that edit.
std::vector<std::string> differencesOf(const std::string& probeHeader, const std::string& probeSource)
{
    return probeDifferences(loaderBlocks(kLoaderHeader), readLoader(kLoaderHeader, kLoaderSource),
                            readProbe(probeHeader, probeSource, kNames), kNames);
}

// The companion with the first "from" (in the source, else the header) replaced.
std::vector<std::string> differencesAfter(const std::string& from, const std::string& to)
{
    // Edits are made on copies, so the shared texts stay correct for the next case.
    std::string header = kProbeHeader;
    std::string source = kProbeSource;
    std::string& text = source.find(from) != std::string::npos ? source : header;
    const std::size_t at = text.find(from);
    // This check does not stop the test, so the guard below is needed: replace at npos would throw
    // std::out_of_range. A phrase that is gone from the texts is named here, and the companion is
    // then compared unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return differencesOf(header, source);
}

TEST(ProbeText, TheLoaderBlocksAreItsHeaderCommentsEachOnce)
{
    // GL_B stays ahead of GL_A, which shows that the order is that of first appearance and not
    // sorted. Its second comment adds nothing although another pointer follows it, and
    // GL_VERSION_1_0 counts without any pointer.
    const std::vector<std::string> expected = {"GL_B", "GL_A", "GL_VERSION_1_0"};
    EXPECT_EQ(loaderBlocks("\n/* GL_B */\nextern PFNGLBPROC glB;\n\n/* GL_A */\n\n/* GL_B */\nextern PFNGLCPROC glC;\n"
                           "\n/* GL_VERSION_1_0 */\n"),
              expected);
}

TEST(ProbeText, ACorrectCompanionHasNoDifferences)
{
    // The fault cases rest on this result: if the unedited companion already gave differences, a
    // line expected from an edit could be there without it.
    const auto differences = differencesOf(kProbeHeader, kProbeSource);
    EXPECT_TRUE(differences.empty()) << firstDifferences(differences);
    // The calling convention may follow the star of the return type directly.
    const auto glued = differencesAfter("void * APIENTRY quorvi_missing", "void *APIENTRY quorvi_missing");
    EXPECT_TRUE(glued.empty()) << firstDifferences(glued);
}

TEST(ProbeText, EachFaultOfTheCompanionIsReportedByName)
{
    // The fields from and to go to differencesAfter, while fault only labels a failure. The text
    // in reported need only be part of a line, so "block table: missing GL_ARB_map 0 0" leaves out
    // the flag and lack function that follow. Types are expected in the reader's spelling, not the
    // source's: "void **" is reported as "void * *".
    struct Case {
        const char* fault;
        const char* from;
        const char* to;
        const char* reported;
    } const cases[] = {
        {"a flag left out of the header", "extern int QUORVI_GL_VERSION_1_5;\n", "",
         "header flags: missing QUORVI_GL_VERSION_1_5"},
        {"a flag defined twice", "int QUORVI_GL_ARB_map = 0;\n", "int QUORVI_GL_ARB_map = 0;\nint QUORVI_GL_ARB_map = 0;\n",
         "source flags: unexpected GL_ARB_map: int QUORVI_GL_ARB_map"},
        {"a pointer of another type in the set", "\tPFNGLUNMAPPROC glUnmap;", "\tPFNGLMAPRANGEPROC glUnmap;",
         "pointer set: unexpected GL_ARB_map: PFNGLMAPRANGEPROC glUnmap"},
        {"a pointer under another block in the set", "\tint QUORVI_GL_VERSION_1_5;\n",
         "\tint QUORVI_GL_VERSION_1_5;\n\tPFNGLUNMAPPROC glUnmap;\n", "pointer set: unexpected GL_VERSION_1_5: PFNGLUNMAPPROC glUnmap"},
        {"a missing stub of other parameters", "quorvi_missing_glUnmap(GLenum target)",
         "quorvi_missing_glUnmap(GLuint target)", "glUnmap: parameters: expected (GLenum target), actual (GLuint target)"},
        {"a missing stub of another return type", "static void * APIENTRY quorvi_missing_glMapRange",
         "static void ** APIENTRY quorvi_missing_glMapRange", "glMapRange: return type: expected void *, actual void * *"},
        {"no zero where the loader returns a value", "\treturn (void *)0;\n", "",
         "glMapRange: returns a zero: expected yes, actual no"},
        {"a zero where the loader returns nothing", "\tquorvi_handler(\"glUnmap\", \"GL_ARB_map\");\n",
         "\tquorvi_handler(\"glUnmap\", \"GL_ARB_map\");\n\treturn (void)0;\n",
         "glUnmap: returns a zero: expected no, actual yes"},
        {"a zero of another type", "return (void *)0;", "return (int)0;",
         "glMapRange: the zero's type: expected void *, actual int"},
        {"a parameter not cast to void", "\t(void)offset;\n", "", "glMapRange: parameters cast to void"},
        {"the handler told another block", "\"glUnmap\", \"GL_ARB_map\"", "\"glUnmap\", \"GL_VERSION_1_5\"",
         "glUnmap: reported as: expected glUnmap GL_ARB_map, actual glUnmap GL_VERSION_1_5"},
        {"a missing stub under another block", "/* GL_ARB_map */\nint", "/* GL_ARB_other */\nint",
         "missing stubs: missing GL_ARB_map: glMapRange"},
        {"a lack function that leaves a pointer lazy", "\tglUnmap = quorvi_missing_glUnmap;\n", "",
         "GL_ARB_map lack: missing glUnmap = quorvi_missing_glUnmap"},
        {"a lack function that points at another stub", "\tglUnmap = quorvi_missing_glUnmap;",
         "\tglUnmap = quorvi_missing_glMapRange;", "GL_ARB_map lack: unexpected glUnmap = quorvi_missing_glMapRange"},
        {"a block without its lack function", "static void quorvi_lack_GL_VERSION_1_5(void)\n{\n}\n", "",
         "lack functions: missing GL_VERSION_1_5"},
        {"a row of another version", "1, 5, &QUORVI", "1, 4, &QUORVI",
         "block table: unexpected GL_VERSION_1_5 1 4 &QUORVI_GL_VERSION_1_5"},
        {"a row of another lack function", "0, 0, &QUORVI_GL_ARB_map, quorvi_lack_GL_ARB_map",
         "0, 0, &QUORVI_GL_ARB_map, quorvi_lack_GL_VERSION_1_5", "block table: missing GL_ARB_map 0 0"},
        {"rows out of byte order",
         "\t{\"GL_ARB_map\", 0, 0, &QUORVI_GL_ARB_map, quorvi_lack_GL_ARB_map},\n"
         "\t{\"GL_VERSION_1_5\", 1, 5, &QUORVI_GL_VERSION_1_5, quorvi_lack_GL_VERSION_1_5},\n",
         "\t{\"GL_VERSION_1_5\", 1, 5, &QUORVI_GL_VERSION_1_5, quorvi_lack_GL_VERSION_1_5},\n"
         "\t{\"GL_ARB_map\", 0, 0, &QUORVI_GL_ARB_map, quorvi_lack_GL_ARB_map},\n",
         "block table: GL_ARB_map after GL_VERSION_1_5, not in byte order"},
        {"a table without its end row", "\t{NULL, 0, 0, NULL, NULL}\n", "", "block table: no end row"},
        {"a save that leaves out a pointer", "\tout->glUnmap = glUnmap;\n", "", "save: missing glUnmap = glUnmap"},
        {"a save without probed", "\tout->probed = quorvi_probed;\n", "", "save: missing probed = quorvi_probed"},
        {"a restore from another member", "\tglUnmap = in->glUnmap;", "\tglUnmap = in->glMapRange;",
         "restore: unexpected glUnmap = glMapRange"},
        {"a stray line", "int QUORVI_GL_VERSION_1_5 = 0;\n", "int QUORVI_GL_VERSION_1_5 = 0;\nint quorvi_extra;\n",
         "a line the reader could not place: int quorvi_extra;"},
    };
    for (const Case& c : cases) {
        // Each case starts again from the correct companion, so faults do not add up and the order
        // of the cases does not matter.
        const auto differences = differencesAfter(c.from, c.to);
        // One edit may cause several lines. A pointer of another type, for example, can be both
        // missing in its right form and unexpected in its wrong one, so it is enough that one line
        // holds the text, and extra lines do not fail the case.
        bool found = false;
        for (const std::string& line : differences)
            found = found || line.find(c.reported) != std::string::npos;
        // A failed case does not end the loop, so one run shows all the cases that miss their
        // line, with the differences that came instead.
        EXPECT_TRUE(found) << c.fault << ": no line \"" << c.reported << "\" in " << firstDifferences(differences);
    }
}

}  // namespace
