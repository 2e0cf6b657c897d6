// Whole-file golden cases of one generator, one folder each under GOLDEN_DIR.
// Built into each variant's tests with GOLDEN_PROGRAM, GOLDEN_PROFILE and
// GOLDEN_PROFILE_HEADER defined.
#include <gtest/gtest.h>

#include "golden_cases.h"
#include GOLDEN_PROFILE_HEADER

namespace {

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, WritesExactlyTheExpectedFiles)
{
    checkGoldenCase(GOLDEN_PROGRAM, std::string(GOLDEN_DIR) + "/" + GetParam(), GOLDEN_PROFILE);
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(goldenCaseNames(GOLDEN_DIR)),
                         [](const auto& info) { return info.param; });

}  // namespace
