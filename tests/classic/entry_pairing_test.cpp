// Pairing prototypes with typedefs by name.
#include <gtest/gtest.h>

#include "entry_pairing.h"

namespace {

// Holds copies of the texts, because the entries have only spans into the block's arena and the
// block is gone once pair returns.
struct Paired {
    std::vector<std::string> names, parameters;
    std::string returnType0;
};

// Reads the statements into one block and pairs them as a conversion would. The block is named
// GL_A, which is why the expected warnings begin with that name.
Paired pair(const std::vector<std::string>& statements, const NameSet& skip, std::vector<std::string>& warnings)
{
    RawBlock block;
    block.name = "GL_A";
    TokenList tokens;
    for (const std::string& statement : statements) {
        // Whatever is not a typedef is filed as a prototype, so the tests should pass only these
        // two kinds of statement.
        Declaration d = readDeclaration(statement, kGlDialect, tokens, block.arena);
        (d.kind == DeclarationKind::Typedef ? block.typedefs : block.prototypes).push_back(d);
    }
    std::vector<Entry> entries;
    PairingScratch scratch;
    pairEntries(block, skip, warnings, entries, scratch);
    Paired paired;
    for (const Entry& entry : entries) {
        paired.names.emplace_back(spanText(block.arena, entry.name));
        paired.parameters.emplace_back(spanText(block.arena, entry.parameters));
        // Checked for each entry in each test: the typedef's name must be the one derived from the
        // entry point's name.
        EXPECT_EQ(spanText(block.arena, entry.typeName), pointerTypeName(paired.names.back()));
    }
    // With no entries returnType0 stays empty instead of reading past the end.
    if (!entries.empty())
        paired.returnType0 = spanText(block.arena, entries[0].returnType);
    return paired;
}

std::string namesOf(const Paired& paired)
{
    std::string names;
    for (const std::string& name : paired.names)
        names += (names.empty() ? "" : " ") + name;
    return names;
}

TEST(EntryPairing, ByNameInPrototypeOrder)
{
    std::vector<std::string> warnings;
    // The typedefs come in the opposite order to the prototypes, so pairing by position would give
    // glA the parameters of glB. The prototypes leave their parameters unnamed, which is allowed
    // because only the typedef's are used.
    Paired block = pair({
                            "typedef void (APIENTRYP PFNGLBPROC) (GLint b)",
                            "typedef GLint (APIENTRYP PFNGLAPROC) (GLint a)",
                            "GLAPI GLint APIENTRY glA (GLint)",
                            "GLAPI void APIENTRY glB (GLint)",
                        },
                        {}, warnings);
    EXPECT_TRUE(warnings.empty());
    ASSERT_EQ(namesOf(block), "glA glB");
    EXPECT_EQ(block.returnType0, "GLint");
    EXPECT_EQ(block.parameters[0], "(GLint a)");  // the typedef's, with names
    EXPECT_EQ(block.parameters[1], "(GLint b)");
}

TEST(EntryPairing, AnEntryPointMissingAHalfOrBrokenIsLeftOutWithOneWarning)
{
    std::vector<std::string> warnings;
    // glTwice has two prototypes and two typedefs; the first of each is used and each second one
    // is warned about. glGood and glGOOD both give PFNGLGOODPROC in upper case, and since a
    // typedef serves one prototype, the earlier glGood gets it.
    Paired block = pair({
                            "GLAPI void APIENTRY glNoTypedef (GLint x)",
                            "typedef void (APIENTRYP PFNGLNOPROTOTYPEPROC) (GLint x)",
                            "GLAPI void APIENTRY glUnnamed (GLint)",
                            "typedef void (APIENTRYP PFNGLUNNAMEDPROC) (GLint)",
                            "GLAPI void APIENTRY glTwice (GLint x)",
                            "GLAPI void APIENTRY glTwice (GLint x)",
                            "typedef void (APIENTRYP PFNGLTWICEPROC) (GLint x)",
                            "typedef void (APIENTRYP PFNGLTWICEPROC) (GLint y)",
                            "GLAPI void APIENTRY glGood (GLint x)",
                            "typedef void (APIENTRYP PFNGLGOODPROC) (GLint x)",
                            "GLAPI void APIENTRY glGOOD (GLint x)",  // found by the fuzzer
                        },
                        {}, warnings);
    EXPECT_EQ(namesOf(block), "glTwice glGood");
    EXPECT_EQ(block.parameters[0], "(GLint x)");  // the first typedef of the name
    // The order is part of the check: repeated typedefs first, then the prototypes in their own
    // order, and last the typedefs that no prototype asked for. glUnnamed has both halves but gets
    // a single warning, for its typedef's unnamed parameter.
    const char* const expected[] = {
        "GL_A: PFNGLTWICEPROC left out: a second typedef of that name",
        "GL_A: glNoTypedef left out: no typedef PFNGLNOTYPEDEFPROC",
        "GL_A: glUnnamed left out: parameter 1 has no name, so it cannot be forwarded",
        "GL_A: glTwice left out: a second prototype of that name",
        "GL_A: glGOOD left out: its typedef PFNGLGOODPROC is an earlier prototype's",
        "GL_A: PFNGLNOPROTOTYPEPROC left out: no prototype",
    };
    // Must stop the test on a mismatch, as the loop below indexes expected by the number of
    // warnings.
    ASSERT_EQ(warnings.size(), std::size(expected));
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_EQ(warnings[i], expected[i]);
}

TEST(EntryPairing, SkippedNamesGoSilently)
{
    std::vector<std::string> warnings;
    // The skipped function's typedef has to go with its prototype. Left behind, it would be
    // reported as having no prototype.
    Paired block = pair({
                            "GLAPI void APIENTRY glBlendColor (GLfloat red)",
                            "typedef void (APIENTRYP PFNGLBLENDCOLORPROC) (GLfloat red)",
                            "GLAPI void APIENTRY glKept (GLint x)",
                            "typedef void (APIENTRYP PFNGLKEPTPROC) (GLint x)",
                        },
                        {"glBlendColor"}, warnings);
    EXPECT_EQ(namesOf(block), "glKept");
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
