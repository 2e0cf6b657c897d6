/*
 * Checks that reserveGeneratedTexts makes room in the three global texts according to a header's
 * size, takes little when names are wanted, bounds a huge size and leaves the contents alone.
 */
#include "program_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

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
