// An entry point is written once in the whole header, in its first block.
#include <gtest/gtest.h>

#include "written_entries.h"

namespace {

// A block's entries, named; each with the typedef name that pairs with it.
struct Block {
    std::string name;
    // Holds the characters of the entries' names and typedef names; an entry can be read only
    // together with the arena of its own block.
    std::string arena;
    std::vector<Entry> entries;
};

// Builds a block the way a header would give it: each entry point's name goes into the arena, then
// the typedef name derived from it.
Block blockOf(const std::string& name, std::initializer_list<const char*> entryPoints)
{
    Block block{name, "", {}};
    for (const char* entryPoint : entryPoints) {
        Entry entry;
        entry.name = appendToArena(block.arena, entryPoint);
        entry.typeName = appendToArena(block.arena, pointerTypeName(entryPoint));
        block.entries.push_back(entry);
    }
    return block;
}

// Joins the entries that are left with single spaces, so one string comparison checks both which
// survive and their order.
std::string namesOf(const Block& block)
{
    std::string names;
    for (const Entry& entry : block.entries)
        names += (names.empty() ? "" : " ") + std::string(spanText(block.arena, entry.name));
    return names;
}

TEST(WrittenEntries, ARepeatIsLeftOutWithTheBlockThatWroteIt)
{
    // The second block loses glFooARB by name and glBAR by typedef, since glBar already took
    // PFNGLBARPROC. The third repeats the first block's own name, yet its glBar still counts as a
    // repeat.
    std::vector<Block> blocks = {
        blockOf("GL_ARB_foo", {"glFooARB", "glBar"}),
        blockOf("GL_EXT_foo", {"glFooEXT", "glFooARB", "glBAR", "glBaz"}),
        blockOf("GL_ARB_foo", {"glBar", "glQux"}),
    };
    // One object must see the blocks in order, because it carries what earlier blocks wrote into
    // the later calls.
    WrittenEntries written;
    std::vector<std::string> warnings;
    for (Block& block : blocks)
        written.leaveOutRepeats(block.name, block.arena, block.entries, warnings);
    EXPECT_EQ(namesOf(blocks[0]), "glFooARB glBar");
    EXPECT_EQ(namesOf(blocks[1]), "glFooEXT glBaz");
    EXPECT_EQ(namesOf(blocks[2]), "glQux");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "GL_EXT_foo: glFooARB left out: already written in GL_ARB_foo",
                            "GL_EXT_foo: glBAR left out: its typedef PFNGLBARPROC is glBar's, written in GL_ARB_foo",
                            "GL_ARB_foo: glBar left out: already written in GL_ARB_foo",
                        }));
}

TEST(WrittenEntries, ManyNamesAreAllFoundAgain)
{
    // Enough for the table to grow several times.
    std::vector<std::string> names;
    for (int i = 0; i < 20000; ++i)
        names.push_back("glEntry" + std::to_string(i));
    // Both blocks get the same 20000 names, each in its own arena, so a match has to come from the
    // text and not from its place.
    Block first{"GL_A", "", {}}, second{"GL_B", "", {}};
    for (const std::string& name : names)
        for (Block* block : {&first, &second})
            block->entries.push_back(
                Entry{appendToArena(block->arena, name), appendToArena(block->arena, pointerTypeName(name)), {}, {}});
    WrittenEntries written;
    std::vector<std::string> warnings;
    written.leaveOutRepeats(first.name, first.arena, first.entries, warnings);
    written.leaveOutRepeats(second.name, second.arena, second.entries, warnings);
    EXPECT_EQ(first.entries.size(), names.size());
    EXPECT_EQ(second.entries.size(), 0u);
    // Stops the test on a wrong count, as back() on an empty vector would be undefined.
    ASSERT_EQ(warnings.size(), names.size());
    EXPECT_EQ(warnings.back(), "GL_B: glEntry19999 left out: already written in GL_A");
}

}  // namespace
