/*
 * Checks the C text the probe generator writes for a loader, plus the two small parsers
 * blockVersion and returnTypeOf. A test builds a list of blocks with their entry points, passes it
 * with a profile to probeSourceBody or probeHeaderBody, and compares pieces of the result exactly.
 * The helpers cut out those pieces: one stub, one lack function, or all lines with a given
 * beginning. The generated C is only compared as text here, so a change of a tab, a blank or a
 * line's order in the generator fails these tests.
 */
#include "probe_source.h"
#include "stub_emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "probe_texts.h"
#include "program_run.h"
#include "test_profile.h"

namespace {

// In generated text the first string begins function names (test_missing_glA), the second begins
// the flags (TEST_GL_A), and the third is the lead after which a block's name is read as a
// version, as in the row "GL_VERSION_1_10", 1, 10.
const ProbeTexts testProbeTexts = {"test_", "TEST_", "GL_VERSION_"};

// Copies the shared testProfile and changes only the copy, so no test alters another's profile.
// The profile keeps a pointer to testProbeTexts, which is valid for the whole run because that
// object has static storage.
VariantProfile probeProfileWith(std::string_view voidWord)
{
    VariantProfile profile = testProfile;
    profile.voidWord = voidWord;
    profile.probe = &testProbeTexts;
    return profile;
}

const VariantProfile testProbeProfile = probeProfileWith("void");

// The lines of text that begin with lead, lead dropped.
std::vector<std::string> linesAfter(const std::string& text, const std::string& lead)
{
    std::vector<std::string> found;
    // The line feed before lead ties the match to a line's start, so lead inside a line does not
    // count; a lead on the very first line of text is not found either. Searching on from at + 1
    // still finds neighbouring lines, since each has its own line feed in front.
    for (std::size_t at = text.find("\n" + lead); at != std::string::npos; at = text.find("\n" + lead, at + 1)) {
        const std::size_t begin = at + 1 + lead.size();
        // On a last line without a line feed, find gives npos and substr cuts the huge length down
        // to what is left.
        found.push_back(text.substr(begin, text.find('\n', begin) - begin));
    }
    return found;
}

// The missing stub of entry, from its first line to its closing brace.
std::string missingStubOf(const FunctionRecord& entry, const VariantProfile& profile)
{
    const std::string source = probeSourceBody({{"GL_TEST_block", {entry}}}, profile);
    // Relies on the stub being the first "static " in the generated source, which is why the block
    // passed in holds just this one entry point.
    const std::size_t begin = source.find("static ");
    // The 3 keeps the closing "\n}\n" in the result, so the expected texts end in "}\n".
    return source.substr(begin, source.find("\n}\n", begin) + 3 - begin);
}

// A block whose entry points return nothing and take nothing.
ProbeBlock blockOf(std::string name, const std::vector<std::string>& entryNames)
{
    ProbeBlock made{std::move(name), {}};
    for (const std::string& entryName : entryNames)
        made.entryPoints.push_back({"void APIENTRY", entryName, "(void)"});
    return made;
}

// "BLOCK:name" for each line that begins with lead: BLOCK from the last
// "/* BLOCK */" line before it, tabs before it allowed; name the last word of
// the line before its first "(" or ";".
std::vector<std::string> underBlockComments(const std::string& text, const std::string& lead)
{
    std::vector<std::string> found;
    std::string block;
    for (const std::string& line : linesOf(text)) {
        // For an empty line or one of tabs alone find_first_not_of gives npos; min turns that into
        // the line's size, so substr yields an empty string instead of throwing.
        const std::string bare = line.substr(std::min(line.find_first_not_of('\t'), line.size()));
        // The two comment marks with their blanks take 6 characters, so a longer line has at least
        // one character of block name between them.
        if (bare.size() > 6 && bare.rfind("/* ", 0) == 0 && bare.compare(bare.size() - 3, 3, " */") == 0) {
            block = bare.substr(3, bare.size() - 6);
        } else if (line.rfind(lead, 0) == 0) {
            // Cutting at the first "(" or ";" lets one rule serve both texts: "static void
            // APIENTRY test_missing_glA(void)" gives test_missing_glA, and a header member ending
            // in " glA;" gives glA.
            const std::string head = line.substr(0, line.find_first_of("(;"));
            found.push_back(block + ":" + head.substr(head.find_last_of(" \t") + 1));
        }
    }
    return found;
}

// The body of a block's lack function, between its braces.
std::string lackBodyOf(const std::string& source, const std::string& block)
{
    const std::string head = "static void test_lack_" + block + "(void)\n{\n";
    const std::size_t at = source.find(head);
    if (at == std::string::npos)
        return "(no lack function)";
    const std::size_t begin = at + head.size();
    // The body ends at the first "}\n" after the head. That is enough while the generated
    // conditions are written without braces; a braced if in a lack function would cut the body
    // short here.
    return source.substr(begin, source.find("}\n", begin) - begin);
}

// A version of 0, 0 stands for a name that is not exactly the lead, a number, an underscore and a
// number. Each number has one to four digits: 1234_5678 is read, while a fifth digit on either
// side rejects the whole name. The lead must stand at the very start, so GL_ES_VERSION_3_0 gives
// nothing under GL_VERSION_.
TEST(ProbeSource, BlockVersionReadsOnlyLeadMajorMinor)
{
    struct Case {
        const char* name;
        const char* lead;
        int major;
        int minor;
    };
    const Case cases[] = {
        {"GL_VERSION_1_2", "GL_VERSION_", 1, 2},
        {"GL_VERSION_4_6", "GL_VERSION_", 4, 6},
        {"GL_VERSION_1234_5678", "GL_VERSION_", 1234, 5678},
        {"WGL_VERSION_1_0", "WGL_VERSION_", 1, 0},
        {"GL_ES_VERSION_3_2", "GL_ES_VERSION_", 3, 2},
        {"GL_ES_VERSION_2_0", "GL_ES_VERSION_", 2, 0},
        {"GL_VERSION_1_2", "WGL_VERSION_", 0, 0},
        {"WGL_VERSION_1_0", "GL_VERSION_", 0, 0},
        {"GL_ES_VERSION_3_0", "GL_VERSION_", 0, 0},
        {"GL_VERSION_3_0", "GL_ES_VERSION_", 0, 0},
        {"GL_ES_VERSION_ES_CM_1_0", "GL_ES_VERSION_", 0, 0},
        {"GL_VERSION_ES_CM_1_0", "GL_VERSION_", 0, 0},
        {"GL_VERSION_1", "GL_VERSION_", 0, 0},
        {"GL_VERSION_1_", "GL_VERSION_", 0, 0},
        {"GL_VERSION__2", "GL_VERSION_", 0, 0},
        {"GL_VERSION_1_2_3", "GL_VERSION_", 0, 0},
        {"GL_VERSION_12345_0", "GL_VERSION_", 0, 0},
        {"GL_VERSION_0_12345", "GL_VERSION_", 0, 0},
        {"GL_ARB_VERSION_1_2", "GL_VERSION_", 0, 0},
        {"GL_VERSION_", "GL_VERSION_", 0, 0},
    };
    for (const Case& c : cases) {
        const BlockVersion version = blockVersion(c.name, c.lead);
        EXPECT_EQ(version.major, c.major) << c.name << " with lead " << c.lead;
        EXPECT_EQ(version.minor, c.minor) << c.name << " with lead " << c.lead;
    }
}

// The convention need not be set off by a blank: "void *APIENTRY" keeps its star and loses only
// the word. Blanks or tabs before the convention go too, however many, and a lone word such as
// GLint is taken as the type.
TEST(ProbeSource, ReturnTypeOfDropsTheCallingConvention)
{
    const std::pair<const char*, const char*> cases[] = {
        {"void APIENTRY", "void"},
        {"GLfloat APIENTRY", "GLfloat"},
        {"const GLubyte * APIENTRY", "const GLubyte *"},
        {"GLvoid* APIENTRY", "GLvoid*"},
        {"void *APIENTRY", "void *"},
        {"BOOL WINAPI", "BOOL"},
        {"const char *WINAPI", "const char *"},
        {"HANDLE\tWINAPI", "HANDLE"},
        {"GLint  APIENTRY", "GLint"},
        {"void APIENTRY\x01\x02", "void"},  // stray bytes belong to the convention
        {"GLint", "GLint"},  // no calling convention to drop
    };
    for (const auto& [returnText, type] : cases)
        EXPECT_EQ(returnTypeOf(returnText), type) << returnText;
}

// The whole type is compared with the profile's void word, not its beginning, so "void *" and
// "voidish" still need a return. The handler call comes before that return, so it runs for every
// return type.
TEST(ProbeSource, MissingStubReturnsAZeroOfItsTypeExactlyWhenTheTypeIsNotVoid)
{
    struct Case {
        const char* returnText;
        const char* voidWord;
        const char* returnLine;  // empty: none
    };
    const Case cases[] = {
        {"void APIENTRY", "void", ""},
        {"GLfloat APIENTRY", "void", "\treturn (GLfloat)0;\n"},
        {"const GLubyte * APIENTRY", "void", "\treturn (const GLubyte *)0;\n"},
        {"void* APIENTRY", "void", "\treturn (void*)0;\n"},
        {"void *APIENTRY", "void", "\treturn (void *)0;\n"},
        {"voidish APIENTRY", "void", "\treturn (voidish)0;\n"},
        {"VOID WINAPI", "VOID", ""},
        {"BOOL WINAPI", "VOID", "\treturn (BOOL)0;\n"},
        {"void *WINAPI", "VOID", "\treturn (void *)0;\n"},
    };
    for (const Case& c : cases) {
        const std::string stub = missingStubOf({c.returnText, "glTest", "(GLint a)"}, probeProfileWith(c.voidWord));
        const std::string expected = "static " + std::string(c.returnText) +
                                     " test_missing_glTest(GLint a)\n{\n\t(void)a;\n"
                                     "\ttest_handler(\"glTest\", \"GL_TEST_block\");\n" +
                                     c.returnLine + "}\n";
        EXPECT_EQ(stub, expected) << c.returnText << " with void word " << c.voidWord;
    }
}

// Neither "(void)" nor an empty parameter text leaves a name to void. The parameter text itself is
// copied unchanged, so an empty one gives a stub head without parentheses.
TEST(ProbeSource, MissingStubKeepsTheLoaderSignatureAndVoidsEachParameter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"(void)", ""},
        {"", ""},
        {"(GLsizei n, const GLuint *ids)", "\t(void)n;\n\t(void)ids;\n"},
    };
    for (const auto& [parameters, voided] : cases) {
        const std::string stub = missingStubOf({"void APIENTRY", "glTest", parameters}, testProbeProfile);
        EXPECT_EQ(stub, "static void APIENTRY test_missing_glTest" + std::string(parameters) + "\n{\n" + voided +
                            "\ttest_handler(\"glTest\", \"GL_TEST_block\");\n}\n")
            << parameters;
    }
}

// Names in several wanted blocks, as a classic text of the registry gives
// functions promoted to core: one, two and three providers side by side.
const std::vector<ProbeBlock> promotedToCore = {
    blockOf("GL_VERSION_4_1", {"glReleaseShaderCompiler", "glProgramBinary", "glProgramParameteri"}),
    blockOf("GL_VERSION_4_3", {"glDebugMessageCallback"}),
    blockOf("GL_ARB_get_program_binary", {"glProgramBinary", "glProgramParameteri"}),
    blockOf("GL_ARB_separate_shader_objects", {"glProgramParameteri"}),
    blockOf("GL_KHR_debug", {"glDebugMessageCallback"}),
};

// The first block in list order owns the entry point: glProgramParameteri has three providers, yet
// its stub, its pointer member and the block name given to the handler all come from
// GL_VERSION_4_1.
TEST(ProbeSource, EntryPointOfSeveralBlocksIsWrittenOnceUnderItsFirstProvider)
{
    const std::string header = probeHeaderBody(promotedToCore, testProbeProfile);
    const std::string source = probeSourceBody(promotedToCore, testProbeProfile);
    EXPECT_EQ(underBlockComments(source, "static void APIENTRY test_missing_"),
              (std::vector<std::string>{"GL_VERSION_4_1:test_missing_glReleaseShaderCompiler",
                                        "GL_VERSION_4_1:test_missing_glProgramBinary",
                                        "GL_VERSION_4_1:test_missing_glProgramParameteri",
                                        "GL_VERSION_4_3:test_missing_glDebugMessageCallback"}));
    EXPECT_EQ(underBlockComments(header, "\tPFN"),
              (std::vector<std::string>{"GL_VERSION_4_1:glReleaseShaderCompiler", "GL_VERSION_4_1:glProgramBinary",
                                        "GL_VERSION_4_1:glProgramParameteri",
                                        "GL_VERSION_4_3:glDebugMessageCallback"}));
    EXPECT_EQ(linesAfter(source, "\ttest_handler("),
              (std::vector<std::string>{"\"glReleaseShaderCompiler\", \"GL_VERSION_4_1\");",
                                        "\"glProgramBinary\", \"GL_VERSION_4_1\");",
                                        "\"glProgramParameteri\", \"GL_VERSION_4_1\");",
                                        "\"glDebugMessageCallback\", \"GL_VERSION_4_3\");"}));
    // Each flag, then the pointers its block provides first, saved and
    // restored once.
    const std::vector<std::string> copied = {
        "TEST_GL_VERSION_4_1", "glReleaseShaderCompiler", "glProgramBinary", "glProgramParameteri",
        "TEST_GL_VERSION_4_3", "glDebugMessageCallback", "TEST_GL_ARB_get_program_binary",
        "TEST_GL_ARB_separate_shader_objects", "TEST_GL_KHR_debug"};
    // The probed mark is expected among the saved members but not in restore_pointers, whose whole
    // body is compared below with the flags and pointers alone.
    std::vector<std::string> saves = {"probed = test_probed;"};
    std::string restore;
    for (const std::string& name : copied) {
        saves.push_back(name + " = " + name + ";");
        restore += "\t" + name + " = in->" + name + ";\n";
    }
    EXPECT_EQ(linesAfter(source, "\tout->"), saves);
    const std::string restoreHead = "restore_pointers(const test_pointers *in)\n{\n";
    const std::size_t restoreBegin = source.find(restoreHead) + restoreHead.size();
    EXPECT_EQ(source.substr(restoreBegin, source.find("}\n", restoreBegin) - restoreBegin), restore);
}

// A lack function puts in a missing stub only when the flags of all the other providers are 0.
// With TEST_GL_ARB_get_program_binary set, a lacking GL_VERSION_4_1 leaves glProgramBinary as it
// is. An entry point with a single provider, such as glReleaseShaderCompiler, is replaced without
// a condition.
TEST(ProbeSource, LackFunctionLeavesAnEntryPointWhileAnotherProviderIsOffered)
{
    const std::string source = probeSourceBody(promotedToCore, testProbeProfile);
    const std::pair<const char*, const char*> lacks[] = {
        {"GL_VERSION_4_1",
         "\tglReleaseShaderCompiler = test_missing_glReleaseShaderCompiler;\n"
         "\tif (!TEST_GL_ARB_get_program_binary)\n\t\tglProgramBinary = test_missing_glProgramBinary;\n"
         "\tif (!TEST_GL_ARB_get_program_binary && !TEST_GL_ARB_separate_shader_objects)\n"
         "\t\tglProgramParameteri = test_missing_glProgramParameteri;\n"},
        {"GL_VERSION_4_3",
         "\tif (!TEST_GL_KHR_debug)\n\t\tglDebugMessageCallback = test_missing_glDebugMessageCallback;\n"},
        {"GL_ARB_get_program_binary",
         "\tif (!TEST_GL_VERSION_4_1)\n\t\tglProgramBinary = test_missing_glProgramBinary;\n"
         "\tif (!TEST_GL_VERSION_4_1 && !TEST_GL_ARB_separate_shader_objects)\n"
         "\t\tglProgramParameteri = test_missing_glProgramParameteri;\n"},
        {"GL_ARB_separate_shader_objects",
         "\tif (!TEST_GL_VERSION_4_1 && !TEST_GL_ARB_get_program_binary)\n"
         "\t\tglProgramParameteri = test_missing_glProgramParameteri;\n"},
        {"GL_KHR_debug",
         "\tif (!TEST_GL_VERSION_4_3)\n\t\tglDebugMessageCallback = test_missing_glDebugMessageCallback;\n"},
    };
    for (const auto& [block, body] : lacks)
        EXPECT_EQ(lackBodyOf(source, block), body) << block;
}

// A repeat must not make a block its own second provider: glA twice in GL_A alone gives an
// unconditional assignment, not a test of TEST_GL_A. Names keep the order of their first
// appearance, so glB, glA, glB, glA becomes glB, glA.
TEST(ProbeSource, EntryPointRepeatedWithinABlockCountsOnce)
{
    struct Case {
        const char* what;
        std::vector<ProbeBlock> blocks;
        std::vector<std::string> stubs;    // "BLOCK:name" of each missing stub
        std::vector<std::string> members;  // "BLOCK:name" of each pointer-set member
        std::vector<std::string> lacks;    // per block, its lack function's body
    };
    const Case cases[] = {
        {"one block", {blockOf("GL_A", {"glA", "glB", "glA"})}, {"GL_A:test_missing_glA", "GL_A:test_missing_glB"},
         {"GL_A:glA", "GL_A:glB"},
         {"\tglA = test_missing_glA;\n\tglB = test_missing_glB;\n"}},
        {"in both of two blocks",
         {blockOf("GL_A", {"glA", "glA"}), blockOf("GL_B", {"glA", "glA"})}, {"GL_A:test_missing_glA"},
         {"GL_A:glA"},
         {"\tif (!TEST_GL_B)\n\t\tglA = test_missing_glA;\n", "\tif (!TEST_GL_A)\n\t\tglA = test_missing_glA;\n"}},
        {"in the later of two blocks",
         {blockOf("GL_A", {"glA"}), blockOf("GL_B", {"glB", "glA", "glB", "glA"})},
         {"GL_A:test_missing_glA", "GL_B:test_missing_glB"}, {"GL_A:glA", "GL_B:glB"},
         {"\tif (!TEST_GL_B)\n\t\tglA = test_missing_glA;\n",
          "\tglB = test_missing_glB;\n\tif (!TEST_GL_A)\n\t\tglA = test_missing_glA;\n"}},
    };
    for (const Case& c : cases) {
        const std::string source = probeSourceBody(c.blocks, testProbeProfile);
        EXPECT_EQ(underBlockComments(source, "static void APIENTRY test_missing_"), c.stubs) << c.what;
        EXPECT_EQ(underBlockComments(probeHeaderBody(c.blocks, testProbeProfile), "\tPFN"), c.members) << c.what;
        std::vector<std::string> lacks;
        for (const ProbeBlock& block : c.blocks)
            lacks.push_back(lackBodyOf(source, block.name));
        EXPECT_EQ(lacks, c.lacks) << c.what;
    }
}

// Byte order is neither alphabetical nor by version number: "Z" comes before "z", every capital
// before GL_a_lower, and GL_VERSION_1_10 before GL_VERSION_1_2 because "1" is less than "2". The
// NULL row stays last, outside the sorting.
TEST(ProbeSource, BlockTableIsInByteOrderWhateverTheHeaderOrder)
{
    const std::vector<ProbeBlock> blocks = {
        {"GL_b_lower", {}}, {"GL_VERSION_1_2", {}}, {"GL_ARB_z", {}}, {"GL_a_lower", {}}, {"GL_ARB_Z", {}},
        {"GL_VERSION_1_10", {}},
    };
    const std::string source = probeSourceBody(blocks, testProbeProfile);
    const std::vector<std::string> rows = linesAfter(source, "\t{");
    const std::vector<std::string> expected = {
        "\"GL_ARB_Z\", 0, 0, &TEST_GL_ARB_Z, test_lack_GL_ARB_Z},",
        "\"GL_ARB_z\", 0, 0, &TEST_GL_ARB_z, test_lack_GL_ARB_z},",
        "\"GL_VERSION_1_10\", 1, 10, &TEST_GL_VERSION_1_10, test_lack_GL_VERSION_1_10},",
        "\"GL_VERSION_1_2\", 1, 2, &TEST_GL_VERSION_1_2, test_lack_GL_VERSION_1_2},",
        "\"GL_a_lower\", 0, 0, &TEST_GL_a_lower, test_lack_GL_a_lower},",
        "\"GL_b_lower\", 0, 0, &TEST_GL_b_lower, test_lack_GL_b_lower},",
        "NULL, 0, 0, NULL, NULL}",
    };
    EXPECT_EQ(rows, expected);
}

TEST(ProbeSource, NoBlockStillGivesAnEndedTable)
{
    // The generated search starts from the table's size less one.
    EXPECT_EQ(linesAfter(probeSourceBody({}, testProbeProfile), "\t{"),
              std::vector<std::string>{"NULL, 0, 0, NULL, NULL}"});
}

}  // namespace
