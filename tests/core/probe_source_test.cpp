#include "probe_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "probe_texts.h"
#include "test_profile.h"

namespace {

const ProbeTexts testProbeTexts = {"test_", "TEST_", "GL_VERSION_"};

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
    for (std::size_t at = text.find("\n" + lead); at != std::string::npos; at = text.find("\n" + lead, at + 1)) {
        const std::size_t begin = at + 1 + lead.size();
        found.push_back(text.substr(begin, text.find('\n', begin) - begin));
    }
    return found;
}

// The missing stub of entry, from its first line to its closing brace.
std::string missingStubOf(const FunctionRecord& entry, const VariantProfile& profile)
{
    const std::string source = probeSourceBody({{"GL_TEST_block", {entry}}}, profile);
    const std::size_t begin = source.find("static ");
    return source.substr(begin, source.find("\n}\n", begin) + 3 - begin);
}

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
