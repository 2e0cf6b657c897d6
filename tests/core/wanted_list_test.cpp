/*
 * Checks how a file of names becomes the global WantedList and how isWanted decides from it.
 * loadWantedList reports success or an error text, and isWanted looks for the global
 * CurrentExtension in the list, where an empty list wants every name. Both globals outlive a test,
 * so the state is reset before each load or match.
 */
#include "wanted_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "program_run.h"
#include "program_state.h"

namespace {

std::vector<std::string> namesOf(const std::string& fileContent)
{
    // One test calls this many times, so each call starts from an empty list.
    resetProgramState();
    const std::string path = makeScratchDirectory() + "/extspec.txt";
    writeFile(path, fileContent);
    EXPECT_TRUE(loadWantedList(path.c_str()).ok);
    return {WantedList.begin(), WantedList.end()};
}

using Names = std::vector<std::string>;

TEST(WantedList, NamesAreRunsOfNonWhiteSpaceInFileOrder)
{
    EXPECT_EQ(namesOf("GL_A\nGL_B\n"), (Names{"GL_A", "GL_B"}));
    EXPECT_EQ(namesOf("GL_A\r\nGL_B\r\n"), (Names{"GL_A", "GL_B"}));
    EXPECT_EQ(namesOf("  GL_A \t GL_B\n\n\n   GL_C"), (Names{"GL_A", "GL_B", "GL_C"}));
    EXPECT_EQ(namesOf("GL_A\v\fGL_B\rGL_C"), (Names{"GL_A", "GL_B", "GL_C"}));
    EXPECT_EQ(namesOf("GL_A GL_A"), (Names{"GL_A", "GL_A"}));
    // There is no comment syntax: # and ; are part of a name, and the byte 0xE9 is not white
    // space.
    EXPECT_EQ(namesOf("#GL_A; \xE9GL_B"), (Names{"#GL_A;", "\xE9GL_B"}));
    // The length 5 is given because the literal holds a NUL, which would otherwise end the string
    // after GL_.
    EXPECT_EQ(namesOf(std::string("GL_\0A", 5)), (Names{std::string("GL_\0A", 5)}));
    EXPECT_EQ(namesOf(""), Names{});
    EXPECT_EQ(namesOf(" \n\t\r\n"), Names{});
    EXPECT_EQ(namesOf("GL_A\x1AGL_B"), (Names{"GL_A"})) << "Ctrl-Z ends the file as the runtime reads it";
}

// A missing file means no restriction: the list stays empty, and isWanted then accepts every
// extension.
TEST(WantedList, MissingFileIsAnEmptyListAndNoFailure)
{
    resetProgramState();
    const std::string path = makeScratchDirectory() + "/extspec.txt";
    WantedListLoad load = loadWantedList(path.c_str());
    EXPECT_TRUE(load.ok);
    EXPECT_TRUE(WantedList.empty());
}

TEST(WantedList, UnreadableFileIsAFailure)
{
    resetProgramState();
    // A directory at that path exists but cannot be read as a file, which sets this case apart
    // from a missing one.
    const std::string directory = makeScratchDirectory() + "/extspec.txt";
    ::mkdir(directory.c_str(), 0755);
    WantedListLoad load = loadWantedList(directory.c_str());
    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.error.empty());
}

TEST(WantedList, MatchesWholeNamesCaseSensitively)
{
    struct Case {
        const char* list;
        const char* extension;
        bool wanted;
    };
    // A listed name must equal the extension: the shorter GL_EXT_tex and the longer
    // GL_EXT_texture3D both fail to match GL_EXT_texture.
    const Case cases[] = {
        {"", "GL_EXT_texture", true},
        {"GL_EXT_texture", "GL_EXT_texture", true},
        {"GL_ARB_x GL_EXT_texture", "GL_EXT_texture", true},
        {"gl_ext_texture", "GL_EXT_texture", false},
        {"GL_EXT_tex", "GL_EXT_texture", false},
        {"GL_EXT_texture3D", "GL_EXT_texture", false},
        {"EXT_texture", "GL_EXT_texture", false},
    };
    for (const Case& c : cases) {
        resetProgramState();
        appendWantedNames(c.list);
        CurrentExtension = c.extension;
        EXPECT_EQ(isWanted(), c.wanted) << c.list << " / " << c.extension;
    }
}

}  // namespace
