// The checks that the fuzzer and the hostile-input tests apply, on a golden
// pair of files and on copies with one fault each.
#include "generated_file_checks.h"

#include <gtest/gtest.h>

#include "one_fault.h"
#include "program_run.h"
#include GOLDEN_PROFILE_HEADER

namespace {

// Bound by reference, so the tests read the very profile object that GOLDEN_PROFILE names.
const VariantProfile& profile = GOLDEN_PROFILE;

TEST(GeneratedFileChecks, TellAGoodPairFromAFaultyOne)
{
    const std::string header = readFile(GOLDEN_DIR "/worked_example/" + std::string(profile.headerFileName));
    const std::string source = readFile(GOLDEN_DIR "/worked_example/" + std::string(profile.sourceFileName));
    // With no declared pointer the check would loop over nothing and hold for every source, so the
    // faulty copies below would prove nothing.
    ASSERT_NE(header.find("\nextern PFN"), std::string::npos) << "the worked example declares pointers";
    EXPECT_TRUE(framesAreIntact(header, source, profile));
    EXPECT_TRUE(everyPointerHasOneStubAndOneDefinition(header, source, profile));

    EXPECT_FALSE(framesAreIntact(header.substr(1), source, profile));
    EXPECT_FALSE(framesAreIntact(header, source.substr(0, source.size() - 1), profile));

    const std::size_t definition = source.rfind(" = Init");
    // The line is taken with its line feed, so that cutting or doubling it leaves the neighbouring
    // lines whole.
    const std::size_t lineStart = source.rfind('\n', definition) + 1;
    const std::string definitionLine = source.substr(lineStart, source.find('\n', definition) + 1 - lineStart);
    const std::size_t stubStart = source.find("\tproc = (");
    // The 9 is the length of " = proc;\n": the part runs from the lookup through the assert to the
    // end of the store.
    const std::string stubBinding = source.substr(stubStart, source.find(" = proc;\n", stubStart) + 9 - stubStart);
    const std::string faulty[] = {
        without(source, definitionLine),
        twice(source, definitionLine),
        without(source, stubBinding),
        twice(source, stubBinding),
    };
    for (const std::string& changed : faulty)
        EXPECT_FALSE(everyPointerHasOneStubAndOneDefinition(header, changed, profile));
}

}  // namespace
