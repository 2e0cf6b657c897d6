/*
 * Feeds wanted names and an optional GL version to selectBlocks, and single unknown names to
 * unknownNameHint, against small headers built by hand. What comes back is the exact order of the
 * selected names and the exact text of errors and warnings. The third member of Wanted decides
 * whether an unknown name lands among the errors or the warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name_selection.h"

namespace {

// The order and the counts matter to the tests: GL_VERSION_3_10 stands last, after the extensions,
// so header order and version order differ. One version block and one extension have 0 entry
// points, which are treated differently.
ConvertedHeader glHeader()
{
    ConvertedHeader header;
    header.blocks = {{"GL_VERSION_1_0", 0}, {"GL_VERSION_1_2", 4}, {"GL_VERSION_3_3", 2}, {"GL_VERSION_4_0", 3},
                     {"GL_ARB_debug_output", 4}, {"GL_KHR_debug", 0}, {"GL_VERSION_3_10", 1}};
    return header;
}

using Names = std::vector<std::string>;

TEST(NameSelection, UnknownNamesGetTheirWayOut)
{
    struct Case {
        std::string name;
        std::string hint;
    };
    // "The header has" answers a name that is exact but for its missing prefix; "did you mean"
    // answers one that also differs in case or has swapped letters. A prefix of the other variant
    // wins over both, and a GL_ name close to nothing gets no hint.
    const Case cases[] = {
        {"ARB_debug_output", "; the header has GL_ARB_debug_output"},
        {"GL_arb_DEBUG_output", "; did you mean GL_ARB_debug_output?"},
        {"GL_ARB_debug_outptu", "; did you mean GL_ARB_debug_output?"},
        {"arb_debug_output", "; did you mean GL_ARB_debug_output?"},
        {"WGL_EXT_swap_control", "; WGL_ names are for quorvi wgl"},
        {"GL_NV_nothing_like_it", ""},
        {"nothing_like_it_at_all", "; block names start with GL_"},
    };
    const ConvertedHeader header = glHeader();
    for (const Case& c : cases)
        EXPECT_EQ(unknownNameHint(c.name, header, kGlVariant), c.hint) << c.name;
    ConvertedHeader wgl;
    wgl.blocks = {{"WGL_EXT_swap_control", 2}};
    EXPECT_EQ(unknownNameHint("EXT_swap_control", wgl, kWglVariant), "; the header has WGL_EXT_swap_control");
    EXPECT_EQ(unknownNameHint("GL_EXT_swap_control", wgl, kWglVariant), "; GL_ names are for quorvi gl");
}

TEST(NameSelection, AnUnknownNameIsAnErrorOrWithWarnUnknownAWarning)
{
    Wanted wanted{{"GL_ARB_debug_output", "GL_NONE_such"}, std::nullopt, false};
    Selection strict = selectBlocks(wanted, glHeader(), kGlVariant, "h.h");
    ASSERT_EQ(strict.errors, Names{"wanted name 'GL_NONE_such' names no block of h.h"});
    EXPECT_TRUE(strict.unknownNames);

    // The same message moves from the errors to the warnings, word for word, and the unknown name
    // drops out of the selection because a known one remains.
    wanted.warnUnknown = true;
    Selection lenient = selectBlocks(wanted, glHeader(), kGlVariant, "h.h");
    EXPECT_TRUE(lenient.errors.empty());
    EXPECT_EQ(lenient.warnings, strict.errors);
    EXPECT_EQ(lenient.names, Names{"GL_ARB_debug_output"});

    // A name given twice is one name: reported once.
    Selection twice = selectBlocks({{"GL_NONE_such", "GL_A B", "GL_NONE_such", "GL_A B"}, std::nullopt, false},
                                   glHeader(), kGlVariant, "h.h");
    EXPECT_EQ(twice.errors, (Names{"wanted name 'GL_NONE_such' names no block of h.h",
                                   "wanted name 'GL_A B' holds white space"}));

    // Only unknown names: an empty loader, never every block.
    Selection none = selectBlocks({{"GL_NONE_such"}, std::nullopt, true}, glHeader(), kGlVariant, "h.h");
    // Unlike in the lenient selection above, the unknown name stays: dropping it would leave an
    // empty list, which asks for every block.
    EXPECT_EQ(none.names, Names{"GL_NONE_such"});
}

TEST(NameSelection, GlVersionAddsItsBlocksFromOnePointTwoInHeaderOrderOnce)
{
    // GL_VERSION_3_3 is wanted by name and again through 3.3, yet appears once, at its place among
    // the given names. GL_VERSION_1_2 is appended after them, and GL_VERSION_1_0 lies below the
    // starting point of 1.2.
    Selection selection = selectBlocks({{"GL_VERSION_3_3", "GL_ARB_debug_output"}, "3.3", false}, glHeader(),
                                       kGlVariant, "h.h");
    EXPECT_TRUE(selection.errors.empty());
    EXPECT_EQ(selection.names, (Names{"GL_VERSION_3_3", "GL_ARB_debug_output", "GL_VERSION_1_2"}));
    // 3.10 is three-ten, after 3.3 and before 4.0, not 3.1.
    EXPECT_EQ(selectBlocks({{}, "4.0", false}, glHeader(), kGlVariant, "h.h").names,
              (Names{"GL_VERSION_1_2", "GL_VERSION_3_3", "GL_VERSION_4_0", "GL_VERSION_3_10"}));
    // Read as a decimal, 3.10 would be less than 3.3 and its block would turn up here.
    EXPECT_EQ(selectBlocks({{}, "3.3", false}, glHeader(), kGlVariant, "h.h").names,
              (Names{"GL_VERSION_1_2", "GL_VERSION_3_3"}));
}

TEST(NameSelection, AMissingVersionBlockNamesTheNewest)
{
    // The newest block is the one with the highest version, 4.0, not the last in the header, which
    // is 3.10. A missing version block is an error but does not set unknownNames.
    Selection selection = selectBlocks({{}, "4.7", false}, glHeader(), kGlVariant, "h.h");
    EXPECT_EQ(selection.errors, Names{"--gl-version 4.7: h.h has no block GL_VERSION_4_7 (its newest is GL_VERSION_4_0)"});
    EXPECT_FALSE(selection.unknownNames);
}

TEST(NameSelection, AnEmptyPromotedBlockIsAWarning)
{
    // Both blocks have 0 entry points, but only the extension is warned about; both stay selected.
    Selection selection = selectBlocks({{"GL_KHR_debug", "GL_VERSION_1_0"}, std::nullopt, false}, glHeader(),
                                       kGlVariant, "h.h");
    EXPECT_TRUE(selection.errors.empty());
    EXPECT_EQ(selection.warnings,
              Names{"GL_KHR_debug holds no entry point in h.h: extensions promoted to core list their functions "
                    "only under a GL_VERSION_M_N block; want that block, or --gl-version"});
    EXPECT_EQ(selection.names, (Names{"GL_KHR_debug", "GL_VERSION_1_0"}));
}

TEST(NameSelection, NamesThatCannotBeBlockNames)
{
    // The last argument of Wanted is true, yet these stay errors: warnUnknown softens unknown
    // names, not malformed ones. The two bytes of the accented letter are printed as escapes, so
    // the message itself is plain ASCII.
    Selection selection = selectBlocks({{"GL_A GL_B", "GL_\xC3\xA9"}, std::nullopt, true}, glHeader(), kGlVariant, "h");
    EXPECT_EQ(selection.errors, (Names{"wanted name 'GL_A GL_B' holds white space",
                                       "wanted name 'GL_\\xC3\\xA9' holds bytes outside printable ASCII"}));
}

}  // namespace
