/*
 * Checks two functions on small hand-built headers: unknownNameHint, which words the help for a
 * name that matches no block, and selectBlocks, which turns a Wanted into block names, errors and
 * warnings. The Variant passed along decides the expected prefix, the version option and the
 * command a message points to. Messages are compared as whole strings, so a change of wording in
 * either function has to be repeated here. A Registry is optional, and the last tests show how its
 * presence changes the answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name_selection.h"

namespace {

// The order of the blocks matters: GL_VERSION_3_10 stands last, after 4_0 and the extensions, so a
// test can tell header order from numeric order.
ConvertedHeader glHeader()
{
    ConvertedHeader header;
    // The number is the block's count of entry points; 0 makes an empty block.
    header.blocks = {{"GL_VERSION_1_0", 0}, {"GL_VERSION_1_2", 4}, {"GL_VERSION_3_3", 2}, {"GL_VERSION_4_0", 3},
                     {"GL_ARB_debug_output", 4}, {"GL_KHR_debug", 0}, {"GL_VERSION_3_10", 1}};
    return header;
}

using Names = std::vector<std::string>;

// A block that matches once the prefix is added is stated as a fact, while a match that needs a
// change of case or spelling is only asked about.
TEST(NameSelection, UnknownNamesGetTheirWayOut)
{
    struct Case {
        std::string name;
        std::string hint;
    };
    // ARB_debug_output becomes an exact block name with GL_ in front, but arb_debug_output still
    // differs in case and gets the question. GL_NV_nothing_like_it has the right prefix and no
    // near neighbour, so nothing is added.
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
    // The same rules with the roles swapped: here WGL_ is the prefix to add, and GL_ is the one
    // that belongs to another command.
    ConvertedHeader wgl;
    wgl.blocks = {{"WGL_EXT_swap_control", 2}};
    EXPECT_EQ(unknownNameHint("EXT_swap_control", wgl, kWglVariant), "; the header has WGL_EXT_swap_control");
    EXPECT_EQ(unknownNameHint("GL_EXT_swap_control", wgl, kWglVariant), "; GL_ names are for quorvi gl");
}

// There is no GL_ES_VERSION_3_2 block, which lets a test ask for a valid version that this header
// lacks.
ConvertedHeader esHeader()
{
    ConvertedHeader header;
    header.dialect = &kEsDialect;
    header.blocks = {{"GL_ES_VERSION_2_0", 142}, {"GL_ES_VERSION_3_0", 104}, {"GL_OES_mapbuffer", 3},
                     {"GL_ES_VERSION_3_1", 68}, {"GL_OES_depth24", 0}};
    return header;
}

// GL ES and desktop GL share the block prefix: a name of the one given to the
// other's command is pointed there.
TEST(NameSelection, GlAndGlesNamesPointToEachOthersCommand)
{
    struct Case {
        // This has to be a reference: the loop below picks the header by comparing addresses, and
        // a copied Variant would never equal kEsVariant.
        const Variant& variant;
        std::string name;
        std::string hint;
    };
    // A version name of the other API is pointed to its command, and the header's block of the
    // same number is added if there is one: 3_0 exists in both forms, 4_6 has no ES block and ES
    // 2_0 no desktop one.
    const Case cases[] = {
        {kEsVariant, "GL_VERSION_3_0", "; GL_VERSION_M_N blocks are for quorvi gl; the header has GL_ES_VERSION_3_0"},
        {kEsVariant, "GL_VERSION_4_6", "; GL_VERSION_M_N blocks are for quorvi gl"},
        {kEsVariant, "GL_ARB_debug_output", "; not in these OpenGL ES headers: a desktop OpenGL extension is for quorvi gl"},
        {kEsVariant, "OES_mapbuffer", "; the header has GL_OES_mapbuffer"},
        {kEsVariant, "GL_OES_mapbufer", "; did you mean GL_OES_mapbuffer?"},
        {kEsVariant, "nothing_like_it_at_all", "; block names start with GL_"},
        {kEsVariant, "WGL_EXT_swap_control", "; WGL_ names are for quorvi wgl"},
        {kGlVariant, "GL_ES_VERSION_3_3", "; GL_ES_VERSION_M_N blocks are for quorvi gles; the header has GL_VERSION_3_3"},
        {kGlVariant, "GL_ES_VERSION_2_0", "; GL_ES_VERSION_M_N blocks are for quorvi gles"},
        {kWglVariant, "GL_ES_VERSION_2_0", "; GL_ names are for quorvi gl"},
    };
    for (const Case& c : cases) {
        // The WGL row gets the desktop header too; its hint follows from the GL_ prefix alone.
        const ConvertedHeader header = &c.variant == &kEsVariant ? esHeader() : glHeader();
        EXPECT_EQ(unknownNameHint(c.name, header, c.variant), c.hint) << c.variant.command << " " << c.name;
    }
}

TEST(NameSelection, GlesVersionAddsItsBlocksFromTwoPointZero)
{
    // Names given outright come first, then the version blocks up to the one asked for, so
    // GL_ES_VERSION_3_1 stays out.
    EXPECT_EQ(selectBlocks({{"GL_OES_mapbuffer"}, "3.0", false}, esHeader(), kEsVariant, "h.h").names,
              (Names{"GL_OES_mapbuffer", "GL_ES_VERSION_2_0", "GL_ES_VERSION_3_0"}));
    EXPECT_EQ(selectBlocks({{}, "2.0", false}, esHeader(), kEsVariant, "h.h").names, Names{"GL_ES_VERSION_2_0"});
    struct Case {
        std::string version;
        std::string error;
    };
    // 3.2 is an accepted version, so its error tells what the header lacks and which one has it.
    // The others fail against the fixed list, whatever the header holds; 3 and 3.0.1 are not read
    // as 3.0.
    const Case cases[] = {
        {"3.2", "--gles-version 3.2: h.h has no block GL_ES_VERSION_3_2 (its newest is GL_ES_VERSION_3_1); "
                "GLES3/gl32.h has it"},
        {"3.3", "--gles-version 3.3: the versions are 2.0, 3.0, 3.1 or 3.2"},
        {"1.1", "--gles-version 1.1: the versions are 2.0, 3.0, 3.1 or 3.2"},
        {"3", "--gles-version 3: the versions are 2.0, 3.0, 3.1 or 3.2"},
        {"3.0.1", "--gles-version 3.0.1: the versions are 2.0, 3.0, 3.1 or 3.2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(selectBlocks({{}, c.version, false}, esHeader(), kEsVariant, "h.h").errors, Names{c.error});
    // The suggested header follows the version asked for: gl3.h for 3.0, where 3.2 above gave
    // gl32.h.
    ConvertedHeader twoOnly;
    twoOnly.blocks = {{"GL_ES_VERSION_2_0", 142}};
    EXPECT_EQ(selectBlocks({{}, "3.0", false}, twoOnly, kEsVariant, "gl2.h").errors,
              Names{"--gles-version 3.0: gl2.h has no block GL_ES_VERSION_3_0 (its newest is GL_ES_VERSION_2_0); "
                    "GLES3/gl3.h has it"});
    // An empty block of GL ES is no promoted extension.
    EXPECT_EQ(selectBlocks({{"GL_OES_depth24"}, std::nullopt, false}, esHeader(), kEsVariant, "h.h").warnings,
              Names{"GL_OES_depth24 holds no entry point in h.h: the loader gets nothing from it"});
}

TEST(NameSelection, AnUnknownNameIsAnErrorOrWithWarnUnknownAWarning)
{
    // The false is warnUnknown, which is switched on further down for the same names.
    Wanted wanted{{"GL_ARB_debug_output", "GL_NONE_such"}, std::nullopt, false};
    Selection strict = selectBlocks(wanted, glHeader(), kGlVariant, "h.h");
    ASSERT_EQ(strict.errors, Names{"wanted name 'GL_NONE_such' names no block of h.h"});
    EXPECT_TRUE(strict.unknownNames);

    wanted.warnUnknown = true;
    Selection lenient = selectBlocks(wanted, glHeader(), kGlVariant, "h.h");
    EXPECT_TRUE(lenient.errors.empty());
    // The text is the same in both modes; only the list it lands in changes.
    EXPECT_EQ(lenient.warnings, strict.errors);
    // The unknown name is dropped because a known one remains.
    EXPECT_EQ(lenient.names, Names{"GL_ARB_debug_output"});

    // A name given twice is one name: reported once.
    Selection twice = selectBlocks({{"GL_NONE_such", "GL_A B", "GL_NONE_such", "GL_A B"}, std::nullopt, false},
                                   glHeader(), kGlVariant, "h.h");
    // Errors keep the order in which the names first appear.
    EXPECT_EQ(twice.errors, (Names{"wanted name 'GL_NONE_such' names no block of h.h",
                                   "wanted name 'GL_A B' holds white space"}));

    // Only unknown names: an empty loader, never every block.
    Selection none = selectBlocks({{"GL_NONE_such"}, std::nullopt, true}, glHeader(), kGlVariant, "h.h");
    // With no known name left, the unknown one is kept, so the list does not become empty.
    EXPECT_EQ(none.names, Names{"GL_NONE_such"});
}

TEST(NameSelection, GlVersionAddsItsBlocksFromOnePointTwoInHeaderOrderOnce)
{
    Selection selection = selectBlocks({{"GL_VERSION_3_3", "GL_ARB_debug_output"}, "3.3", false}, glHeader(),
                                       kGlVariant, "h.h");
    EXPECT_TRUE(selection.errors.empty());
    // GL_VERSION_3_3 was named and is also implied by 3.3: it keeps its first place and only 1_2
    // is appended. 1_0 lies below the starting point of 1.2.
    EXPECT_EQ(selection.names, (Names{"GL_VERSION_3_3", "GL_ARB_debug_output", "GL_VERSION_1_2"}));
    // 3.10 is three-ten, after 3.3 and before 4.0, not 3.1.
    EXPECT_EQ(selectBlocks({{}, "4.0", false}, glHeader(), kGlVariant, "h.h").names,
              (Names{"GL_VERSION_1_2", "GL_VERSION_3_3", "GL_VERSION_4_0", "GL_VERSION_3_10"}));
    // Read as a decimal, 3.10 would be 3.1 and would slip in here.
    EXPECT_EQ(selectBlocks({{}, "3.3", false}, glHeader(), kGlVariant, "h.h").names,
              (Names{"GL_VERSION_1_2", "GL_VERSION_3_3"}));
}

// The newest is found by number, not by position: 4_0 wins although 3_10 is the last version block
// in the header.
TEST(NameSelection, AMissingVersionBlockNamesTheNewest)
{
    Selection selection = selectBlocks({{}, "4.7", false}, glHeader(), kGlVariant, "h.h");
    EXPECT_EQ(selection.errors, Names{"--gl-version 4.7: h.h has no block GL_VERSION_4_7 (its newest is GL_VERSION_4_0)"});
    // unknownNames is about wanted names only, so a missing version block leaves it false even
    // though there is an error.
    EXPECT_FALSE(selection.unknownNames);
}

// What the registry knows of an empty block decides what the user hears.
TEST(NameSelection, AnEmptyExtensionIsExplainedByTheRegistry)
{
    Registry registry;
    registry.gl = {{"GL_EXT_texture_filter_anisotropic", false, {}}, {"GL_ARB_fragment_program", false, {{"glProgramStringARB"}}}};
    ConvertedHeader header;
    // The second number is what the registry lists for the block, with -1 for a block it does not
    // know. The 19 in the expected message comes from here, not from the single function in the
    // registry above.
    header.blocks = {{"GL_KHR_debug", 11, 11}, {"GL_EXT_texture_filter_anisotropic", 0, 0},
                     {"GL_ARB_fragment_program", 0, 19}, {"GL_NV_new", 0, -1}, {"GL_VERSION_1_0", 0, 0}};
    struct Case {
        std::string name;
        bool probe;
        std::string warning;  // "" for none
    };
    // An empty version block draws no warning, unlike an empty extension. GL_NV_new warns even
    // with the probe on, since nobody can say whether it lacks functions or only this header does.
    const Case cases[] = {
        {"GL_KHR_debug", false, ""},
        {"GL_VERSION_1_0", false, ""},
        {"GL_EXT_texture_filter_anisotropic", false,
         "GL_EXT_texture_filter_anisotropic defines only tokens: the loader needs nothing for it"},
        // Its flag is what the probe is for.
        {"GL_EXT_texture_filter_anisotropic", true, ""},
        {"GL_ARB_fragment_program", false,
         "GL_ARB_fragment_program gets no entry point: h.h has none of the 19 functions the registry lists for "
         "it, or --skip-declared-in leaves them out"},
        {"GL_NV_new", true,
         "GL_NV_new holds no entry point in h.h, and the registry does not know it: a newer gl.xml, given with "
         "--registry, may list its functions"},
    };
    for (const Case& c : cases) {
        // The fourth value is probe.
        Wanted wanted{{c.name}, std::nullopt, false, c.probe};
        Selection selection = selectBlocks(wanted, header, kGlVariant, "h.h", &registry);
        EXPECT_TRUE(selection.errors.empty()) << c.name;
        EXPECT_EQ(selection.warnings, c.warning.empty() ? Names{} : Names{c.warning}) << c.name;
        // A warning does not take the block out of the selection.
        EXPECT_EQ(selection.names, Names{c.name});
    }
    // Where nothing nearer helps, an unknown name is looked up in the registry.
    EXPECT_EQ(unknownNameHint("GL_ARB_fragment_program_shadow", header, kGlVariant, &registry),
              "; neither the header nor the registry knows it: a newer header, and a newer gl.xml given with "
              "--registry, may");
    // Added only after the first lookup, so that the same name is tried both unknown and known to
    // the registry. It shares a long beginning with GL_ARB_fragment_program, yet is too far from
    // it for a spelling question.
    registry.gl.push_back({"GL_ARB_fragment_program_shadow", false, {}});

    // The core profile tells of an extension it does not have.
    ConvertedHeader compatibility;
    // The last value marks the block as compatibility only. Its 43 entry points rule out the
    // warning for empty blocks, leaving the profile as the only cause.
    compatibility.blocks = {{"GL_ARB_vertex_program", 43, 62, true}};
    Wanted core{{"GL_ARB_vertex_program"}, std::nullopt, false, false, true};
    EXPECT_EQ(selectBlocks(core, compatibility, kGlVariant, "h.h", &registry).warnings,
              Names{"GL_ARB_vertex_program is an extension of the compatibility profile only: the registry gives "
                    "it no core profile, and a core context may not offer it"});
    // Without the core profile the same block passes silently.
    core.coreProfile = false;
    EXPECT_EQ(selectBlocks(core, compatibility, kGlVariant, "h.h", &registry).warnings, Names{});
    EXPECT_EQ(unknownNameHint("GL_ARB_fragment_program_shadow", header, kGlVariant, &registry),
              "; the registry knows it: a newer header has its functions");
}

TEST(NameSelection, NamesThatCannotBeBlockNames)
{
    // warnUnknown is on, yet both stay errors: it softens names that match no block, not names
    // that could never be one. The two bytes of the accented letter are written as escapes, which
    // keeps the message itself in ASCII.
    Selection selection = selectBlocks({{"GL_A GL_B", "GL_\xC3\xA9"}, std::nullopt, true}, glHeader(), kGlVariant, "h");
    EXPECT_EQ(selection.errors, (Names{"wanted name 'GL_A GL_B' holds white space",
                                       "wanted name 'GL_\\xC3\\xA9' holds bytes outside printable ASCII"}));
}

}  // namespace
