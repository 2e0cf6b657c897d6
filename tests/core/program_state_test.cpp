#include "program_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(ProgramState, ReservationKeepsTheTextsAndIsBounded)
{
    resetProgramState();
    StubText = "stubs";
    DeclarationText = "declarations";
    reserveGeneratedTexts(700'000);
    EXPECT_GE(StubText.capacity(), 700'000u) << "room for every block of a header of that size";
    EXPECT_GE(DeclarationText.capacity(), 100'000u);
    EXPECT_GE(PointerText.capacity(), 100'000u);

    reserveGeneratedTexts(std::numeric_limits<std::uintmax_t>::max());
    EXPECT_LE(StubText.capacity(), std::size_t{256} << 20) << "a huge size must not take all memory";
    EXPECT_EQ(StubText, "stubs");
    EXPECT_EQ(DeclarationText, "declarations");
    resetProgramState();
}

}  // namespace
