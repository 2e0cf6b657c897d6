/*
 * Checks how mergeRepeatedBlocks folds blocks of one name together in the global ProbeBlocks. Each
 * case resets the state, loads its blocks, merges them in place and compares the whole list.
 * Blocks are compared as short strings such as GL_A:glA1,glA2, so a failure shows the order of
 * blocks and entry points at once.
 */
#include "probe_emitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_state.h"

namespace {

// A block as "NAME:entry,entry".
std::string shown(const ProbeBlock& block)
{
    // The colon is there even without entry points, so GL_C alone shows as "GL_C:". A colon at the
    // end also tells the loop that no comma is due yet.
    std::string text = block.name + ":";
    for (const FunctionRecord& entry : block.entryPoints)
        text += (text.back() == ':' ? "" : ",") + entry.name;
    return text;
}

std::vector<std::string> shown(const std::vector<ProbeBlock>& blocks)
{
    std::vector<std::string> texts;
    for (const ProbeBlock& block : blocks)
        texts.push_back(shown(block));
    return texts;
}

ProbeBlock block(std::string name, const std::vector<std::string>& entryNames)
{
    ProbeBlock made{std::move(name), {}};
    for (const std::string& entryName : entryNames)
        made.entryPoints.push_back({"void APIENTRY", entryName, "(void)"});
    return made;
}

TEST(ProbeEmitter, RepeatedBlocksMergeIntoTheirFirstPlaceWithEntryPointsInHeaderOrder)
{
    struct Case {
        const char* what;
        std::vector<ProbeBlock> collected;
        std::vector<std::string> merged;
    };
    // The merge joins lists and drops no duplicates: glA given twice stays twice.
    const Case cases[] = {
        {"no repeat", {block("GL_B", {"glB1"}), block("GL_A", {"glA1", "glA2"})}, {"GL_B:glB1", "GL_A:glA1,glA2"}},
        {"repeats",
         {block("GL_A", {"glA1"}), block("GL_B", {"glB1"}), block("GL_A", {"glA2", "glA3"}), block("GL_C", {}),
          block("GL_B", {"glB2"}), block("GL_A", {"glA4"})},
         {"GL_A:glA1,glA2,glA3,glA4", "GL_B:glB1,glB2", "GL_C:"}},
        {"empty repeats", {block("GL_A", {}), block("GL_A", {"glA1"}), block("GL_A", {})}, {"GL_A:glA1"}},
        {"a name only in case apart", {block("GL_a", {"gla"}), block("GL_A", {"glA"})}, {"GL_a:gla", "GL_A:glA"}},
        {"the same entry point again", {block("GL_A", {"glA"}), block("GL_A", {"glA"})}, {"GL_A:glA,glA"}},
    };
    for (const Case& c : cases) {
        resetProgramState();
        ProbeBlocks = c.collected;
        mergeRepeatedBlocks();
        EXPECT_EQ(shown(ProbeBlocks), c.merged) << c.what;
    }
    // ProbeBlocks is global, so the last case's blocks would otherwise stay for later tests.
    resetProgramState();
}

}  // namespace
