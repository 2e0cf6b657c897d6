#include "program_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// One object of the state: its name as program_state.h declares it, a change
// of the kind a run leaves behind, and whether it holds what it held when the
// program started.
struct StateObject {
    std::string name;
    std::function<void()> change;
    std::function<bool()> asAtStart;
};

// A container or a text starts empty; a run leaves something in it.
template <typename Container>
StateObject filled(const char* name, Container& object, typename Container::value_type element)
{
    return {name, [&object, element] { object.insert(object.end(), element); },
            [&object] { return object.empty(); }};
}

// A number or a flag, compared with its value at the start. That value is read
// when the table below is built, before main: such an object's initializer is
// a constant, and constant initialization comes before every dynamic one.
template <typename Scalar>
StateObject scalar(const char* name, Scalar& object)
{
    const Scalar atStart = object;
    return {name, [&object, atStart] { object = atStart == Scalar{} ? Scalar{1} : Scalar{}; },
            [&object, atStart] { return object == atStart; }};
}

const std::vector<StateObject> kStateObjects = {
    filled("PendingFunctions", PendingFunctions, {"void", "glA", "(int)"}),
    scalar("TypedefCursor", TypedefCursor),
    filled("DeclarationText", DeclarationText, 'd'),
    filled("StubText", StubText, 's'),
    filled("PointerText", PointerText, 'p'),
    filled("CurrentExtension", CurrentExtension, 'e'),
    filled("WantedList", WantedList, "GL_A"),
    filled("WantedNames", WantedNames, "GL_A"),
    filled("FoundNames", FoundNames, "GL_A"),
    scalar("PrototypeSectionOpen", PrototypeSectionOpen),
    filled("GeneratedLayoutSign", GeneratedLayoutSign, 'g'),
    filled("ProbeBlocks", ProbeBlocks, {"GL_A", {{"void", "glA", "(int)"}}}),
    scalar("NewestEsVersion", NewestEsVersion),
    {"DebugForm", [] { DebugForm = reinterpret_cast<const DebugNames*>(&DebugForm); },
     [] { return DebugForm == nullptr; }},
    filled("DebugDeclarationText", DebugDeclarationText, 'h'),
    filled("DebugWrapperText", DebugWrapperText, 'w'),
    filled("DebugGroupsUsed", DebugGroupsUsed, 1),
};

TEST(ProgramState, ResetPutsEveryObjectBackAsItWasAtTheStart)
{
    for (const StateObject& object : kStateObjects) {
        object.change();
        EXPECT_FALSE(object.asAtStart()) << object.name << ": the test's change does not show";
    }
    resetProgramState();
    for (const StateObject& object : kStateObjects)
        EXPECT_TRUE(object.asAtStart()) << object.name << " is not reset";
}

// An object added to the state later must get its row above, and so its
// check that the reset covers it.
TEST(ProgramState, TheResetCheckHasARowForEveryObjectTheHeaderDeclares)
{
    std::ifstream header(PROGRAM_STATE_HEADER);
    ASSERT_TRUE(header) << "cannot read " PROGRAM_STATE_HEADER;
    const std::regex declaration(R"(^extern [^(]*\b(\w+);\s*$)");
    std::set<std::string> declared;
    std::smatch match;
    for (std::string line; std::getline(header, line);)
        if (std::regex_match(line, match, declaration))
            declared.insert(match[1]);
    std::set<std::string> checked;
    for (const StateObject& object : kStateObjects)
        checked.insert(object.name);
    EXPECT_FALSE(declared.empty()) << "no extern object found in " PROGRAM_STATE_HEADER;
    EXPECT_EQ(checked, declared) << "the rows of kStateObjects and the objects of " PROGRAM_STATE_HEADER;
}

TEST(ProgramState, ReservationKeepsTheTextsAndIsBounded)
{
    resetProgramState();
    // clear() may keep the capacity, which would spoil the check below; the swap gives it up.
    std::string().swap(StubText);  // no room left from an earlier test
    WantedList.push_back("GL_EXT_one");
    reserveGeneratedTexts(700'000);
    EXPECT_LT(StubText.capacity(), 700'000u) << "a short list writes little: no room taken for it";
    WantedList.clear();

    StubText = "stubs";
    DeclarationText = "declarations";
    reserveGeneratedTexts(700'000);
    EXPECT_GE(StubText.capacity(), 700'000u) << "room for every block of a header of that size";
    EXPECT_GE(DeclarationText.capacity(), 100'000u);
    EXPECT_GE(PointerText.capacity(), 100'000u);

    reserveGeneratedTexts(std::numeric_limits<std::uintmax_t>::max());
    // 64 << 20 is 67,108,864 characters.
    EXPECT_LE(StubText.capacity(), std::size_t{64} << 20) << "a huge size must not take all memory";
    EXPECT_EQ(StubText, "stubs");
    EXPECT_EQ(DeclarationText, "declarations");
    resetProgramState();
}

}  // namespace
