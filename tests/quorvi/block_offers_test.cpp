#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_offers.h"

namespace {

using Names = std::vector<std::string>;

// A header in the classic layout: the debug functions only under their
// version, a 1.x block with a function the core profile removes, an
// extension that lists one function of its own and shares one with another.
const char* const kHeader =
    "#ifndef GL_VERSION_1_3\n#define GL_VERSION_1_3 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
    "GLAPI void APIENTRY glActiveTexture (GLenum texture);\n"
    "GLAPI void APIENTRY glClientActiveTexture (GLenum texture);\n"
    "#endif /* GL_GLEXT_PROTOTYPES */\n"
    "typedef void (APIENTRYP PFNGLACTIVETEXTUREPROC) (GLenum texture);\n"
    "typedef void (APIENTRYP PFNGLCLIENTACTIVETEXTUREPROC) (GLenum texture);\n#endif\n\n"
    "#ifndef GL_VERSION_4_3\n#define GL_VERSION_4_3 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
    "GLAPI void APIENTRY glDebugMessageInsert (GLenum source, GLenum type, GLuint id, GLenum severity, "
    "GLsizei length, const GLchar *buf);\n"
    "GLAPI void APIENTRY glObjectLabel (GLenum identifier, GLuint name, GLsizei length, const GLchar *label);\n"
    "#endif /* GL_GLEXT_PROTOTYPES */\n"
    "typedef void (APIENTRYP PFNGLDEBUGMESSAGEINSERTPROC) (GLenum source, GLenum type, GLuint id, "
    "GLenum severity, GLsizei length, const GLchar *buf);\n"
    "typedef void (APIENTRYP PFNGLOBJECTLABELPROC) (GLenum identifier, GLuint name, GLsizei length, "
    "const GLchar *label);\n#endif\n\n"
    "#ifndef GL_ARB_multitexture\n#define GL_ARB_multitexture 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
    "GLAPI void APIENTRY glActiveTextureARB (GLenum texture);\n"
    "#endif /* GL_GLEXT_PROTOTYPES */\n"
    "typedef void (APIENTRYP PFNGLACTIVETEXTUREARBPROC) (GLenum texture);\n#endif\n\n"
    "#ifndef GL_KHR_debug\n#define GL_KHR_debug 1\n#endif\n\n"
    "#ifndef GL_EXT_texture_filter_anisotropic\n#define GL_EXT_texture_filter_anisotropic 1\n#endif\n\n"
    "#ifndef GL_NV_unheard_of\n#define GL_NV_unheard_of 1\n#endif\n\n";

Registry testRegistry()
{
    Registry registry;
    registry.gl = {
        {"GL_VERSION_1_3", true, {{"glActiveTexture"}, {"glClientActiveTexture"}}},
        {"GL_VERSION_3_2", true, {{"glClientActiveTexture", CommandProfile::RemovedFromCore}}},
        {"GL_VERSION_4_3", true, {{"glDebugMessageInsert"}, {"glObjectLabel"}, {"glGetPointerv", CommandProfile::CoreOnly}}},
        // glGetPointerv: the header does not type it (gl.h declares it).
        {"GL_KHR_debug", false, {{"glDebugMessageInsert"}, {"glObjectLabel"}, {"glGetPointerv"}}},
        {"GL_ARB_multitexture", false, {{"glActiveTextureARB"}, {"glClientActiveTexture", CommandProfile::CompatibilityOnly}}},
        {"GL_EXT_texture_filter_anisotropic", false, {}},
    };
    return registry;
}

struct Offered {
    Names names;
    std::size_t own;
    RegistryStatus status;
};

Offered offered(const HeaderOffers& offers, const std::string& block)
{
    for (std::size_t i = 0; i < offers.blocks.size(); ++i) {
        if (offers.blocks[i].name != block)
            continue;
        Offered result{{}, offers.offers[i].own, offers.offers[i].status};
        for (const ClassicEntry* entry : offers.offers[i].entries)
            result.names.emplace_back(entry->name);
        return result;
    }
    ADD_FAILURE() << "no block " << block;
    return {};
}

// The entry points of a classic text's block, in order.
Names entriesOf(const std::string& text, const std::string& block)
{
    for (const ClassicBlock& classic : readClassicBlocks(text, kGlDialect)) {
        if (classic.name == block) {
            Names names;
            for (const ClassicEntry& entry : classic.entries)
                names.emplace_back(entry.name);
            return names;
        }
    }
    ADD_FAILURE() << "no block " << block;
    return {};
}

TEST(BlockOffers, AnExtensionGetsTheFunctionsTheRegistryGivesItThatTheHeaderTypes)
{
    const ConvertedHeader header = convertForGeneration(kHeader, {});
    const Registry registry = testRegistry();
    const HeaderOffers offers = offersOf(header, {&registry, RegistryApi::Gl, false, 0});
    struct Case {
        std::string block;
        Names names;
        std::size_t own;
        RegistryStatus status;
    };
    const Case cases[] = {
        {"GL_KHR_debug", {"glDebugMessageInsert", "glObjectLabel"}, 0, RegistryStatus::Commands},
        {"GL_ARB_multitexture", {"glActiveTextureARB", "glClientActiveTexture"}, 1, RegistryStatus::Commands},
        // A version is the header's own listing: nothing is added to it.
        {"GL_VERSION_4_3", {"glDebugMessageInsert", "glObjectLabel"}, 2, RegistryStatus::Commands},
        {"GL_EXT_texture_filter_anisotropic", {}, 0, RegistryStatus::TokensOnly},
        {"GL_NV_unheard_of", {}, 0, RegistryStatus::Unknown},
    };
    for (const Case& c : cases) {
        const Offered got = offered(offers, c.block);
        EXPECT_EQ(got.names, c.names) << c.block;
        EXPECT_EQ(got.own, c.own) << c.block;
        EXPECT_EQ(got.status, c.status) << c.block;
    }
    // Without a registry (WGL) the header alone speaks.
    EXPECT_EQ(offered(offersOf(header, {}), "GL_KHR_debug").names, Names{});
}

TEST(BlockOffers, TheCoreProfileLeavesOutWhatItRemoves)
{
    const ConvertedHeader header = convertForGeneration(kHeader, {});
    const Registry registry = testRegistry();
    const HeaderOffers core = offersOf(header, {&registry, RegistryApi::Gl, true, 3003});
    EXPECT_EQ(offered(core, "GL_VERSION_1_3").names, Names{"glActiveTexture"});
    // Compatibility-only in the extension, and removed by the version anyway.
    EXPECT_EQ(offered(core, "GL_ARB_multitexture").names, Names{"glActiveTextureARB"});
    EXPECT_EQ(offered(core, "GL_KHR_debug").names, (Names{"glDebugMessageInsert", "glObjectLabel"}));
    // Before the version that removes it, the core profile of 3.1 would keep it.
    EXPECT_EQ(offered(offersOf(header, {&registry, RegistryApi::Gl, true, 3001}), "GL_VERSION_1_3").names,
              (Names{"glActiveTexture", "glClientActiveTexture"}));
}

TEST(BlockOffers, TheLoaderDeclaresEachEntryPointOnceAndTheProbeSeesEveryProvider)
{
    const ConvertedHeader header = convertForGeneration(kHeader, {});
    const Registry registry = testRegistry();
    const HeaderOffers offers = offersOf(header, {&registry, RegistryApi::Gl, false, 0});

    const GeneratorTexts alone = generatorTexts(header, offers, {"GL_KHR_debug"}, true);
    EXPECT_EQ(entriesOf(alone.loader, "GL_KHR_debug"), (Names{"glDebugMessageInsert", "glObjectLabel"}));
    EXPECT_EQ(alone.probe, alone.loader);

    // With the version wanted too, the loader keeps them where the header
    // lists them; the companion gives them to both.
    const GeneratorTexts both = generatorTexts(header, offers, {"GL_KHR_debug", "GL_VERSION_4_3"}, true);
    EXPECT_EQ(entriesOf(both.loader, "GL_KHR_debug"), Names{});
    EXPECT_EQ(entriesOf(both.loader, "GL_VERSION_4_3"), (Names{"glDebugMessageInsert", "glObjectLabel"}));
    EXPECT_EQ(entriesOf(both.probe, "GL_KHR_debug"), (Names{"glDebugMessageInsert", "glObjectLabel"}));

    // Two extensions that offer the same function the header lists under an
    // unwanted block: the first one declares it.
    const GeneratorTexts twice = generatorTexts(header, offers, {"GL_ARB_multitexture", "GL_KHR_debug"}, true);
    EXPECT_EQ(entriesOf(twice.loader, "GL_ARB_multitexture"), (Names{"glActiveTextureARB", "glClientActiveTexture"}));

    // Every block: the loader's text is the header's, byte for byte.
    EXPECT_EQ(generatorTexts(header, offers, {}, true).loader, header.classicText);
    // Nothing that the registry changes wanted: both are the header's.
    const GeneratorTexts plain = generatorTexts(header, offers, {"GL_VERSION_1_3", "GL_VERSION_4_3"}, true);
    EXPECT_EQ(plain.loader, header.classicText);
    EXPECT_EQ(plain.probe, header.classicText);
}

TEST(BlockOffers, CountsAreWhatALoaderOfTheBlockGets)
{
    ConvertedHeader header = convertForGeneration(kHeader, {});
    const Registry registry = testRegistry();
    countOffers(header, offersOf(header, {&registry, RegistryApi::Gl, false, 0}));
    ASSERT_NE(header.find("GL_KHR_debug"), nullptr);
    EXPECT_EQ(header.find("GL_KHR_debug")->entryPoints, 2u);
    EXPECT_EQ(header.find("GL_KHR_debug")->registryCommands, 3);
    EXPECT_EQ(header.find("GL_EXT_texture_filter_anisotropic")->registryCommands, 0);
    EXPECT_EQ(header.find("GL_NV_unheard_of")->registryCommands, -1);
}

}  // namespace
