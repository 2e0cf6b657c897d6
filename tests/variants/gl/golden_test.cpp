// Whole-file golden cases of quorvigen, one folder each under golden/.
#include <gtest/gtest.h>

#include "gl_profile.h"
#include "golden_cases.h"

namespace {

class QuorvigenGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(QuorvigenGolden, WritesExactlyTheExpectedFiles)
{
    checkGoldenCase(QUORVIGEN, std::string(GOLDEN_DIR) + "/" + GetParam(), glProfile);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvigenGolden, ::testing::ValuesIn(goldenCaseNames(GOLDEN_DIR)),
                         [](const auto& info) { return info.param; });

}  // namespace
