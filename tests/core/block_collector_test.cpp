/*
 * Drives the block collector's actions without the real scanner: tests feed text to a fake byte
 * source and pass a ScannerPort that reads it and logs section changes. In a full run beginBlock
 * names the block, openPrototypes enters its section, capturePrototype queues records,
 * closePrototypes switches to the typedefs, captureTypedef fills in parameters by position and
 * flushBlock writes the output texts. The results lie in shared program state, so the fixture
 * resets that and the fake before each test. Many tests start midway by setting this state by
 * hand.
 */
#include "block_collector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_state.h"
#include "test_profile.h"
#include "wanted_list.h"

namespace {

// The scanner as the actions see it: the text after the match, and a
// start-condition stack that records its operations.
struct FakeScanner {
    std::string rest;
    std::size_t position = 0;
    // Also counts the call that meets the end, so reading n characters to the end gives n + 1.
    int reads = 0;
    std::vector<std::string> operations;
};
FakeScanner fake;

// The cast keeps bytes above 0x7F from turning negative where char is signed.
int fakeNext()
{
    ++fake.reads;
    if (fake.position >= fake.rest.size())
        return kEndOfInput;
    return static_cast<unsigned char>(fake.rest[fake.position++]);
}
// The byte loop that the scanner's readPast saves calls on.
bool fakeReadPast(char stop, std::string* text)
{
    // The stop character is consumed but not added to the text. At the end of input the result is
    // false, and the text gathered so far stays with the caller.
    for (int c = fakeNext(); c != kEndOfInput; c = fakeNext()) {
        if (c == static_cast<unsigned char>(stop))
            return true;
        if (text)
            *text += static_cast<char>(c);
    }
    return false;
}
void fakePush(Section section)
{
    fake.operations.push_back(section == Section::Prototypes ? "push PROTOTYPES" : "push TYPEDEFS");
}
void fakePop()
{
    fake.operations.push_back("pop");
}
const ScannerPort port = {fakeNext, fakeReadPast, fakePush, fakePop};

// With 'W' as the stop, the return text runs to the first W and on to the next blank, which lets a
// type such as "const char *" hold blanks of its own.
VariantProfile wglLike()
{
    VariantProfile profile = testProfile;
    profile.returnTextStop = 'W';
    profile.namePrefixLength = 3;
    profile.voidWord = "VOID";
    return profile;
}

class BlockCollector : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramState();
        fake = FakeScanner{};
    }
    // Replaces the unread text but leaves the read count and the logged operations alone, so one
    // test can feed several pieces.
    void feed(std::string rest)
    {
        fake.rest = std::move(rest);
        fake.position = 0;
    }
    std::string unread() const { return fake.rest.substr(fake.position); }
};

// The block's name comes from the #ifndef, not from the differing #define. With no names listed
// the block counts as wanted; once one is listed, GL_ is not, although it is a prefix of the
// listed name.
TEST_F(BlockCollector, BeginBlockTakesTheIfndefNameAndCommentsWantedBlocks)
{
    beginBlock("#ifndef GL_EXT_sample_weight\n#define GL_OTHER 1\n", testProfile);
    EXPECT_EQ(CurrentExtension, "GL_EXT_sample_weight");
    const std::string comment = "\n/* GL_EXT_sample_weight */\n";
    EXPECT_EQ(StubText, comment);
    EXPECT_EQ(DeclarationText, comment);
    EXPECT_EQ(PointerText, comment);

    appendWantedNames("GL_EXT_sample_weight");
    beginBlock("#ifndef GL_\n#define GL_ 1\n", testProfile);
    EXPECT_EQ(CurrentExtension, "GL_");
    EXPECT_EQ(StubText, comment) << "an unwanted block appends nothing";
}

TEST_F(BlockCollector, OpenPrototypesPushesOnlyForWantedBlocks)
{
    appendWantedNames("GL_A");
    CurrentExtension = "GL_B";
    openPrototypes(port);
    EXPECT_TRUE(fake.operations.empty());
    CurrentExtension = "GL_A";
    openPrototypes(port);
    EXPECT_EQ(fake.operations, std::vector<std::string>{"push PROTOTYPES"});
}

// The parameter text stays empty here even though the prototype has one, because captureTypedef
// supplies it later.
TEST_F(BlockCollector, CapturePrototypeReadsTwoWordsANameAndSkipsPastTheSemicolon)
{
    feed("void APIENTRY glSampleWeightfvEXT (GLenum, const GLfloat *);\nNEXT");
    capturePrototype(port, testProfile);
    ASSERT_EQ(PendingFunctions.size(), 1u);
    EXPECT_EQ(PendingFunctions[0].returnText, "void APIENTRY");
    EXPECT_EQ(PendingFunctions[0].name, "glSampleWeightfvEXT");
    EXPECT_EQ(PendingFunctions[0].parameterText, "");
    EXPECT_EQ(unread(), "NEXT") << "the character after the ';' is consumed too";
}

// Tabs and line feeds do not end a word. In the second feed the first blank follows APIENTRY and
// the next follows GLAPI, so all up to there becomes the return text and "x\n" the name.
TEST_F(BlockCollector, CapturePrototypeWordsEndOnlyAtBlanks)
{
    feed("const GLubyte * APIENTRY glGetStringi (GLenum name, GLuint index);\n");
    ::testing::internal::CaptureStderr();  // its short-name warning
    capturePrototype(port, testProfile);
    ::testing::internal::GetCapturedStderr();
    feed("void\tAPIENTRY glA(GLenum);\nGLAPI x\n glB;\n");
    capturePrototype(port, testProfile);
    ASSERT_EQ(PendingFunctions.size(), 2u);
    EXPECT_EQ(PendingFunctions[0].returnText, "const GLubyte");
    EXPECT_EQ(PendingFunctions[0].name, "*");
    EXPECT_EQ(PendingFunctions[1].returnText, "void\tAPIENTRY glA(GLenum);\nGLAPI");
    EXPECT_EQ(PendingFunctions[1].name, "x\n");
}

// HWND holds a W itself, so its return text already ends at the blank after it and WINAPI is taken
// as the name.
TEST_F(BlockCollector, CapturePrototypeWithTheWglStop)
{
    const VariantProfile wgl = wglLike();
    feed("const char * WINAPI wglGetFrameMarkerNameEXT (int);\n");
    capturePrototype(port, wgl);
    feed("HWND WINAPI wglGetFrameWindowEXT (HDC);\n");
    capturePrototype(port, wgl);
    feed("int wobble\nVOID WINAPI wglX (HDC);\n");
    capturePrototype(port, wgl);
    ASSERT_EQ(PendingFunctions.size(), 3u);
    EXPECT_EQ(PendingFunctions[0].returnText, "const char * WINAPI");
    EXPECT_EQ(PendingFunctions[0].name, "wglGetFrameMarkerNameEXT");
    EXPECT_EQ(PendingFunctions[1].returnText, "HWND");
    EXPECT_EQ(PendingFunctions[1].name, "WINAPI");
    EXPECT_EQ(PendingFunctions[2].returnText, "int wobble\nVOID WINAPI") << "a lower-case w does not stop";
    EXPECT_EQ(PendingFunctions[2].name, "wglX");
}

TEST_F(BlockCollector, EndOfInputInsideACaptureDropsThePartialRecordAndStopsReading)
{
    const char* cutOffs[] = {"", "void", "void APIENTRY", "void APIENTRY glA", "void APIENTRY glA (GLenum)",
                             "const GLubyte * APIENTRY glGetStringi (GLenum"};
    for (const char* rest : cutOffs) {
        // Clears the read count, which feed would otherwise carry over from the previous cut-off.
        fake = FakeScanner{};
        feed(rest);
        capturePrototype(port, testProfile);
        EXPECT_TRUE(PendingFunctions.empty()) << rest;
        EXPECT_EQ(fake.reads, static_cast<int>(std::string(rest).size()) + 1) << "no read after the end: " << rest;
    }
    feed("void APIENTRY glA (GLenum);");
    capturePrototype(port, testProfile);
    EXPECT_EQ(PendingFunctions.size(), 1u) << "the end may take the place of the character after ';'";

    fake = FakeScanner{};
    feed("(GLenum target");
    captureTypedef(port);
    EXPECT_EQ(PendingFunctions[0].parameterText, "");
    // "(GLenum target" has 14 characters, and one more read meets the end. The partial text is
    // dropped rather than stored in the record.
    EXPECT_EQ(fake.reads, 15);
}

// Records and typedefs are paired by order alone, not by name. The cursor moves on even for the
// surplus typedef, so three typedefs leave it at 3 with two records.
TEST_F(BlockCollector, TypedefsFillRecordsByPosition)
{
    PendingFunctions = {{"void APIENTRY", "glA", ""}, {"void APIENTRY", "glB", ""}};
    closePrototypes(port);
    EXPECT_EQ(fake.operations, (std::vector<std::string>{"pop", "push TYPEDEFS"}));
    EXPECT_EQ(TypedefCursor, 0);
    feed("(GLenum a,\n GLenum b);\nX");
    captureTypedef(port);
    EXPECT_EQ(unread(), "X");
    feed("(void);\n");
    captureTypedef(port);
    feed("(GLint surplus);\n");
    captureTypedef(port);
    EXPECT_EQ(PendingFunctions[0].parameterText, "(GLenum a,\n GLenum b)");
    EXPECT_EQ(PendingFunctions[1].parameterText, "(void)");
    EXPECT_EQ(PendingFunctions.size(), 2u) << "a typedef without a record is dropped";
    EXPECT_EQ(TypedefCursor, 3);
}

TEST_F(BlockCollector, TypedefAfterABlockEndFillsNothing)
{
    // This is the value flushBlock leaves behind. The capture still consumes the typedef and moves
    // the cursor to 0, but must not use -1 as an index.
    TypedefCursor = -1;
    feed("(GLint x);\n");
    captureTypedef(port);
    EXPECT_TRUE(PendingFunctions.empty());
    EXPECT_EQ(TypedefCursor, 0);
}

// The typedef name is built from the whole entry point name in upper case, and the Init name from
// what follows the prefix: glA gives PFNGLAPROC and InitA.
TEST_F(BlockCollector, FlushEmitsInPrototypeOrderThenForgetsTheBlock)
{
    PendingFunctions = {{"void APIENTRY", "glA", "(GLint x)"}, {"GLint APIENTRY", "glB", "(void)"}};
    TypedefCursor = 2;
    flushBlock(port, testProfile);
    EXPECT_EQ(DeclarationText, "extern PFNGLAPROC glA;\nextern PFNGLBPROC glB;\n");
    EXPECT_EQ(PointerText, "PFNGLAPROC glA = InitA;\nPFNGLBPROC glB = InitB;\n");
    EXPECT_LT(StubText.find("InitA"), StubText.find("InitB"));
    EXPECT_TRUE(PendingFunctions.empty());
    EXPECT_EQ(TypedefCursor, -1);
    EXPECT_EQ(fake.operations, std::vector<std::string>{"pop"});
}

// The blank before "*" ends the return text early, so "*" becomes the name. The warning still
// gives glGetStringi, taken from before the parenthesis. The short record must stay queued, or
// each later typedef would fill the wrong function.
TEST_F(BlockCollector, ShortNameIsReportedAtItsCaptureByTheNameTheHeaderWrites)
{
    struct Case {
        const char* rest;
        bool wgl;
        std::string warning;
    };
    const std::string lead = "testgen: warning: skipped entry point ";
    const Case cases[] = {
        {"const GLubyte * APIENTRY glGetStringi (GLenum name, GLuint index);\n", false,
         lead + "glGetStringi in GL_VERSION_3_0: read as return type \"const GLubyte\" and name \"*\", which is "
                "shorter than 2 characters; a header converted by quorvi-classic gives it\n"},
        {"const GLubyte * APIENTRY\tglGetStringi(GLenum);\n", false,
         lead + "glGetStringi in GL_VERSION_3_0: read as return type \"const GLubyte\" and name \"*\", which is "
                "shorter than 2 characters; a header converted by quorvi-classic gives it\n"},
        {"void APIENTRY g (void);\n", false, lead + "g in GL_VERSION_3_0: name shorter than 2 characters\n"},
        {"BOOL WINAPI wg (void);\n", true, lead + "wg in GL_VERSION_3_0: name shorter than 3 characters\n"},
    };
    for (const Case& c : cases) {
        resetProgramState();
        CurrentExtension = "GL_VERSION_3_0";
        feed(c.rest);
        ::testing::internal::CaptureStderr();
        capturePrototype(port, c.wgl ? wglLike() : testProfile);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.warning) << c.rest;
        EXPECT_EQ(PendingFunctions.size(), 1u) << "the record keeps its typedef's place: " << c.rest;
        EXPECT_EQ(unread(), "") << c.rest;
    }
}

// "*" has one character against a prefix of two, so it is skipped, without a second warning since
// its capture already gave one. "gl" has exactly two and leaves nothing after Init.
TEST_F(BlockCollector, FlushSkipsNamesShorterThanThePrefixSilently)
{
    PendingFunctions = {{"const GLubyte", "*", "(GLenum name, GLuint index)"}, {"void APIENTRY", "gl", "(void)"}};
    TypedefCursor = 2;
    ::testing::internal::CaptureStderr();
    flushBlock(port, testProfile);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(PointerText, "PFNGLPROC gl = Init;\n") << "a name as long as the prefix is kept";
}

TEST_F(BlockCollector, WarningStaysOneLineWhateverTheNameHolds)
{
    CurrentExtension = "GL_\x1B[2J";
    feed("void APIENTRY \x01 \x1B\\name\x7F\n(GLint);\n");
    ::testing::internal::CaptureStderr();
    capturePrototype(port, testProfile);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The first line feed must also be the last character, which proves that the header's text
    // added no other.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    EXPECT_EQ(errors.find('\x1B'), std::string::npos) << errors;
    // The backslash is escaped too, as \x5C, so text from the header cannot be mistaken for an
    // escape that the warning made.
    EXPECT_NE(errors.find("point \\x1B\\x5Cname\\x7F in GL_\\x1B[2J:"), std::string::npos) << errors;
}

// The generated layout shows as a block start inside a wanted block's open
// section, or as a section that no typedef follows; the first sign is kept.
TEST_F(BlockCollector, GeneratedLayoutSigns)
{
    beginBlock("#ifndef GL_A\n#define GL_A 1\n", testProfile);
    openPrototypes(port);
    beginBlock("#ifndef GL_B\n#define GL_B 1\n", testProfile);
    EXPECT_EQ(GeneratedLayoutSign, "GL_B begins before GL_A is closed by a bare #endif");
    openPrototypes(port);
    // GL_B's section is open at this point, so this is a second sign, yet the message about GL_A
    // must remain.
    beginBlock("#ifndef GL_C\n#define GL_C 1\n", testProfile);
    EXPECT_EQ(GeneratedLayoutSign, "GL_B begins before GL_A is closed by a bare #endif");

    // The sign outlives blocks, so it has to be cleared before the orderly layout can be checked.
    resetProgramState();
    beginBlock("#ifndef GL_A\n#define GL_A 1\n", testProfile);
    beginBlock("#ifndef GL_B\n#define GL_B 1\n", testProfile);
    EXPECT_EQ(GeneratedLayoutSign, "") << "no section was open";
    openPrototypes(port);
    closePrototypes(port);
    feed("(GLint x);\n");
    // This one typedef is what makes the flush below count the section as complete.
    captureTypedef(port);
    flushBlock(port, testProfile);
    beginBlock("#ifndef GL_C\n#define GL_C 1\n", testProfile);
    EXPECT_EQ(GeneratedLayoutSign, "") << "the bare #endif closed the block";

    // The same steps for GL_C without a captured typedef, so flushBlock is the one to record the
    // sign.
    openPrototypes(port);
    closePrototypes(port);
    flushBlock(port, testProfile);
    EXPECT_EQ(GeneratedLayoutSign, "no typedef follows the prototype section of GL_C");
}

}  // namespace
