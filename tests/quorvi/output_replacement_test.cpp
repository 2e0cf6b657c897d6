/*
 * Runs replaceIfChanged on a freshly made file and a target in a scratch directory, and checks the
 * result together with what is left on disk. Equal bytes keep the target and remove the made file,
 * different bytes or no target move it into place, and a failed move reports an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output_replacement.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

TEST(OutputReplacement, TheSameBytesLeaveTheTargetAndItsTimeStamp)
{
    const std::string dir = makeScratchDirectory();
    writeFile(dir + "/made", "same\n");
    writeFile(dir + "/target", "same\n");
    // Set a day back, so that even a rewrite within the clock's resolution would show.
    const auto old = fs::last_write_time(dir + "/target") - std::chrono::hours(24);
    fs::last_write_time(dir + "/target", old);
    std::string error;
    EXPECT_EQ(replaceIfChanged(dir + "/made", dir + "/target", error), Replacement::Unchanged);
    EXPECT_EQ(fs::last_write_time(dir + "/target"), old);
    EXPECT_FALSE(fs::exists(dir + "/made"));
}

TEST(OutputReplacement, OtherBytesOrNoTargetTakeTheMadeFile)
{
    const std::string dir = makeScratchDirectory();
    for (bool targetExists : {true, false}) {
        writeFile(dir + "/made", "new\n");
        // The second pass must remove the target, which by then holds "new" from the first pass
        // and would count as unchanged.
        if (targetExists)
            writeFile(dir + "/target", "old\n");
        else
            fs::remove(dir + "/target");
        std::string error;
        EXPECT_EQ(replaceIfChanged(dir + "/made", dir + "/target", error), Replacement::Replaced) << error;
        EXPECT_EQ(readFile(dir + "/target"), "new\n");
        EXPECT_FALSE(fs::exists(dir + "/made"));
    }
}

TEST(OutputReplacement, AFailedMoveLeavesTheTarget)
{
    const std::string dir = makeScratchDirectory();
    // A directory with something in it cannot be replaced by a file, whatever the user's
    // permissions.
    fs::create_directory(dir + "/target");
    writeFile(dir + "/target/inside", "x");
    writeFile(dir + "/made", "new\n");
    std::string error;
    EXPECT_EQ(replaceIfChanged(dir + "/made", dir + "/target", error), Replacement::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(dir + "/target/inside"), "x");
}

}  // namespace
