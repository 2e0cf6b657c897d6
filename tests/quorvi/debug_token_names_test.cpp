#include "debug_token_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string shown(const std::vector<DebugToken>& tokens)
{
    std::string text;
    for (const DebugToken& token : tokens)
        text += std::to_string(token.value) + "=" + token.name + " ";
    return text;
}

// Of every value the headers define a token to, in order as one, the first
// name without a vendor's suffix, else the first; a block's guard, a wide
// value and a define of another kind name no token.
TEST(DebugTokenNames, EachValueTakesItsFirstUnsuffixedNameInTheHeaders)
{
    const std::string first = "#ifndef GL_ARB_vertex_buffer_object\n"
                              "#define GL_ARB_vertex_buffer_object 1\n"
                              "#define GL_ARRAY_BUFFER_ARB 0x8892\n"
                              "#define GL_ONLY_SUFFIXED_EXT 0x9000\n"
                              "#  define   GL_SPACED 0x10u\n"
                              "#define GL_TIMEOUT_IGNORED 0xFFFFFFFFFFFFFFFFull\n"
                              "#define GL_APIENTRYP GL_APIENTRY*\n"
                              "#define NOT_GL 0x20\n"
                              "#endif\n";
    const std::string second = "#define GL_ARRAY_BUFFER 0x8892\n"
                               "#define GL_ARRAY_BUFFER_LATER 0x8892\n"
                               "#define GL_INVALID_INDEX 0xFFFFFFFFu\n";
    const DebugNames names = debugNamesOf({{"a.h", first}, {"b.h", second}}, nullptr);
    EXPECT_EQ(shown(names.tokens), "16=GL_SPACED 34962=GL_ARRAY_BUFFER 36864=GL_ONLY_SUFFIXED_EXT "
                                   "4294967295=GL_INVALID_INDEX ");
    EXPECT_TRUE(names.groups.empty());
    EXPECT_TRUE(hasVendorSuffix("GL_RGBA8_OES"));
    EXPECT_FALSE(hasVendorSuffix("GL_RGBA8"));
    EXPECT_FALSE(hasVendorSuffix("GL_TEXTURE_2D"));
}

// A group names each value by its first unsuffixed token, and each command's
// parameters point at their groups; a group the registry does not have is none.
TEST(DebugTokenNames, GroupsAndParametersComeFromTheRegistry)
{
    Registry registry;
    registry.groups = {{"BufferTargetARB", {{"GL_ARRAY_BUFFER_ARB", 0x8892}, {"GL_ARRAY_BUFFER", 0x8892},
                                            {"GL_ELEMENT_ARRAY_BUFFER", 0x8893}}},
                       {"BufferUsageARB", {{"GL_STREAM_DRAW", 0x88E0}}}};
    registry.parameters = {{"glBufferData", {"BufferTargetARB", "", "", "BufferUsageARB"}},
                           {"glOdd", {"", "Unknown"}}};
    const DebugNames names = debugNamesOf({}, &registry);
    ASSERT_EQ(names.groups.size(), 2u);
    EXPECT_EQ(names.groups[0].name, "BufferTargetARB");
    EXPECT_EQ(shown(names.groups[0].tokens), "34962=GL_ARRAY_BUFFER 34963=GL_ELEMENT_ARRAY_BUFFER ");
    EXPECT_EQ(names.parameterGroups.at("glBufferData"), (std::vector<int>{0, -1, -1, 1}));
    EXPECT_EQ(names.parameterGroups.at("glOdd"), (std::vector<int>{-1, -1}));
}

}  // namespace
