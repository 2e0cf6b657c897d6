/*
 * Runs the generator end to end in a scratch directory and checks its exit status, its standard
 * error text and the two files it writes. The fixture moves the process into that directory, so
 * relative names such as test.h and extspec.txt resolve there, and moves it back afterwards.
 * fakeScan takes the place of a real scan: it appends one marker to each global text, so the
 * written files show which text went where. The generator's state is global to the process, so
 * SetUp resets it before the run.
 */
#include "driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "program_run.h"
#include "program_state.h"
#include "test_profile.h"

namespace fs = std::filesystem;

namespace {

// Set by the scan callbacks and cleared in SetUp, so a test can tell whether the driver got as far
// as the scan.
bool scanned = false;

void fakeScan()
{
    scanned = true;
    CurrentExtension = "GL_A";  // a block was met: no warning about an empty header
    DeclarationText += "[declarations]\n";
    StubText += "[stubs]\n";
    PointerText += "[pointers]\n";
}

// Each test runs the driver inside its own scratch directory.
class Driver : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramState();
        scanned = false;
        // Taken before the change of directory, or TearDown would return to the scratch directory.
        previous = fs::current_path();
        directory = makeScratchDirectory();
        fs::current_path(directory);
    }
    void TearDown() override { fs::current_path(previous); }

    int run()
    {
        ::testing::internal::CaptureStderr();
        int status = runGenerator(testProfile, fakeScan);
        // Capture has to end before the return, so the status is kept aside while the error text
        // is collected.
        errors = ::testing::internal::GetCapturedStderr();
        return status;
    }

    fs::path previous;
    std::string directory;
    std::string errors;
};

TEST_F(Driver, WritesEachFileAsItsTextsInOrder)
{
    // The comparison below is with the whole file, so old content left in place or appended to
    // would fail it.
    writeFile("test.h", "an earlier, longer run's output that must go entirely");
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(scanned);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(readFile("test.h"), "[banner]\n[separator]\n[notice]\n[header open]\n[declarations]\n[header close]\n");
    // A pointer definition is initialised with its stub's name, so the stubs have to stand before
    // the pointers in the C source.
    EXPECT_EQ(readFile("test.c"),
              "[banner]\n[separator]\n[notice]\n[source open]\n[stubs]\n[body separator]\n[pointers]\n[source close]\n");
}

TEST_F(Driver, HeaderWithoutABlockIsWarnedOfAndStillWritten)
{
    // Unlike fakeScan it leaves CurrentExtension unset, so the run counts as having met no block.
    const auto scanWithoutBlock = [] { scanned = true; };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runGenerator(testProfile, scanWithoutBlock), 0);
    errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "testgen: warning: the header holds no GL_ block (the line pair #ifndef GL_NAME, "
                      "#define GL_NAME 1): test.h and test.c are written without entry points\n");
    EXPECT_TRUE(fs::exists("test.h") && fs::exists("test.c"));
}

TEST_F(Driver, ArgumentsAreWarnedOfBeforeTheRunAndChangeNothing)
{
    ::testing::internal::CaptureStderr();
    // The 2 is what brings on the warning: the same scan run without it leaves standard error
    // empty in the first test.
    EXPECT_EQ(runGenerator(testProfile, fakeScan, 2), 0);
    errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors, "testgen: warning: arguments are ignored: testgen reads the header from standard input and "
                      "the wanted names from extspec.txt, as in quorvi-classic testext.h | testgen; quorvi --help "
                      "shows the command that takes them as arguments\n");
    EXPECT_EQ(readFile("test.h"), "[banner]\n[separator]\n[notice]\n[header open]\n[declarations]\n[header close]\n");
}

TEST_F(Driver, WantedListIsLoadedBeforeTheScan)
{
    writeFile("extspec.txt", "GL_A\nGL_B\n");
    EXPECT_EQ(run(), 0);
    // fakeScan does not touch WantedList, so these names come from the file the driver read.
    EXPECT_EQ(WantedList, (std::list<std::string>{"GL_A", "GL_B"}));
}

// A directory named extspec.txt makes the read fail even for root, whom permission bits would not
// stop.
TEST_F(Driver, UnreadableWantedListFailsBeforeAnythingIsTouched)
{
    ::mkdir("extspec.txt", 0755);
    writeFile("test.h", "earlier");
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(scanned);
    EXPECT_EQ(errors, "testgen: cannot read extspec.txt: Is a directory\n");
    EXPECT_EQ(readFile("test.h"), "earlier");
    EXPECT_FALSE(fs::exists("test.c"));
}

TEST_F(Driver, HeaderThatCannotBeOpenedStillLetsTheSourceBeWritten)
{
    ::mkdir("test.h", 0755);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errors, "testgen: cannot write test.h: Is a directory\n");
    // The first 9 characters are the banner marker: 8 visible ones and the newline.
    EXPECT_EQ(readFile("test.c").substr(0, 9), "[banner]\n");
}

TEST_F(Driver, WriteErrorIsReported)
{
    // Opening /dev/full succeeds and writing to it fails, so this reaches the write error rather
    // than the open error.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    fs::create_symlink("/dev/full", "test.c");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(errors, "testgen: cannot write test.c: No space left on device\n");
    EXPECT_TRUE(fs::is_regular_file("test.h"));
}

}  // namespace
