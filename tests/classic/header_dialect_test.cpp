// Telling a header's kind before converting it, and which kinds go together.
#include <gtest/gtest.h>

#include "header_dialect.h"

namespace {

const std::string kGlBlock = "#ifndef GL_A\n#define GL_A 1\nGLAPI void APIENTRY glA (GLint x);\n#endif\n";
const std::string kEsBlock = "#ifndef GL_B\n#define GL_B 1\nGL_APICALL void GL_APIENTRY glB (GLint x);\n#endif\n";
// With no prototype to go by, this block yields GL but leaves it unsure.
const std::string kBareBlock = "#ifndef GL_C\n#define GL_C 1\n#endif\n";
const std::string kWglBlock = "#ifndef WGL_D\n#define WGL_D 1\n#endif\n";

TEST(HeaderDialect, TheFirstSureSign)
{
    struct Case {
        std::string text;
        const Dialect* dialect;
        bool sure;
    };
    // An unsure sign does not end the search: in the third case the bare block suggests GL, then
    // the GL ES prototype settles it, and the GL prototype after that changes nothing.
    const Case cases[] = {
        {"", nullptr, false},
        {kBareBlock, &kGlDialect, false},
        {kBareBlock + kEsBlock + kGlBlock, &kEsDialect, true},
        {kGlBlock + kEsBlock, &kGlDialect, true},
        {kWglBlock + kEsBlock, &kWglDialect, true},
    };
    for (const Case& c : cases) {
        HeaderDialect found = headerDialect(c.text);
        // Compares addresses, so the result must point at the shared dialect object itself, not at
        // an equal copy.
        EXPECT_EQ(found.dialect, c.dialect) << c.text;
        EXPECT_EQ(found.sure, c.sure) << c.text;
    }
}

TEST(HeaderDialect, WhichKindsAgree)
{
    const HeaderDialect none, gl{&kGlDialect, true}, glMaybe{&kGlDialect, false}, es{&kEsDialect, true},
        wgl{&kWglDialect, true};
    struct Case {
        const char* what;
        HeaderDialect a, b;
        bool agree;
    };
    // An unsure GL gives way to GL ES in either argument order, while a sure GL does not.
    // Unsureness does not stretch to WGL.
    const Case cases[] = {
        {"GL, GL", gl, gl, true},       {"none, WGL", none, wgl, true},   {"GL?, GL ES", glMaybe, es, true},
        {"GL ES, GL?", es, glMaybe, true}, {"GL, GL ES", gl, es, false}, {"GL?, WGL", glMaybe, wgl, false},
        {"GL ES, WGL", es, wgl, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialectsAgree(c.a, c.b), c.agree) << c.what;
}

}  // namespace
