#include "argument_list.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* parameterText;
    const char* expected;
};

TEST(ArgumentList, ReducesParameterListsToTheirNames)
{
    const Case cases[] = {
        {"(GLenum target, const GLfloat *v)", "(target, v)"},
        {"(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)", "(red, green, blue, alpha)"},
        {"(void)", "()"},
        {"(const GLvoid *pointer)", "(pointer)"},
        {"(GLenum a,GLenum b)", "(a, b)"},       // the character after a comma is skipped unseen
        {"(GLenum a,b)", "(a, )"},              // even when it is the whole next name
        {"(GLfloat m[16])", "(16)"},              // last identifier run, digits included
        {"(GLenum a,\n GLenum b)", "(a, b)"},    // the skipped character is the line feed
        {" (GLuint id)", "(id)"},                 // index 0 is never examined
        {"", "()"},
        {"(", "()"},
        // Segments without any identifier character contribute no name, but
        // their separators stand.
        {"()", "()"},
        {"(GLenum a, , GLenum b)", "(a, , b)"},
        {"(GLenum a,", "(a, )"},
        {"(GLint x, void)", "(x, )"},
        {"(VOID)", "(VOID)"},                     // only the lower-case word is dropped
        {"(GLenum \xC3\xA9t\xC3\xA9)", "(t)"},    // bytes above 0x7F are not identifier characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(argumentList(c.parameterText), c.expected) << "input: " << c.parameterText;
}

TEST(ArgumentList, IdentifierCharactersAreExactlyTheSixtyThree)
{
    int count = 0;
    for (int c = 0; c < 256; ++c)
        count += isIdentifierChar(static_cast<unsigned char>(c)) ? 1 : 0;
    EXPECT_EQ(count, 63);
    for (unsigned char c : {'A', 'Z', 'a', 'z', '0', '9', '_'})
        EXPECT_TRUE(isIdentifierChar(c)) << c;
    for (unsigned char c : {'@', '[', '`', '{', '/', ':', ' ', '\0', '\x80', '\xFF'})
        EXPECT_FALSE(isIdentifierChar(c)) << int(c);
}

}  // namespace
