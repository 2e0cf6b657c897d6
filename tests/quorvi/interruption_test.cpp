// The built quorvi stopped by SIGINT, SIGTERM and SIGHUP at each of its
// steps: the output folder holds the files of the run before or those of
// the new run, never a mix, and no work folder; the status is 128 + the
// signal's number, with one line on standard error. And the work folders
// that ended runs left are taken away by the next run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "interrupted_run.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

const std::string kGlext = "/usr/include/GL/glext.h";

// The files a run leaves in dir/out when nothing stops it; none for "".
std::map<std::string, std::string> setOf(const std::string& arguments)
{
    const std::string dir = makeScratchDirectory();
    if (!arguments.empty()) {
        const int status = std::system(("cd '" + dir + "' && '" QUORVI "' " + arguments + " -o out").c_str());
        EXPECT_EQ(status, 0) << arguments;
    }
    return entriesIn(dir + "/out");
}

TEST(Interruption, LeavesTheOldFilesOrTheNewOnesAndNoWorkFolder)
{
    if (!fs::is_regular_file(kGlext))
        GTEST_SKIP() << kGlext << " is missing (Debian: libgl-dev)";
    struct Case {
        std::string before;  // the run that made the folder; "": no folder
        std::string run;     // the run that is interrupted, which makes its own folders
    };
    const Case cases[] = {
        // The companion an earlier run wrote goes with the new loader, in the same stretch.
        {"gl " + kGlext + " -e GL_ARB_debug_output --probe", "gl " + kGlext + " --gl-version 3.3"},
        {"", "gl " + kGlext + " -e GL_KHR_debug --probe"},
    };
    for (const Case& c : cases) {
        const std::map<std::string, std::string> oldSet = setOf(c.before);
        const std::map<std::string, std::string> newSet = setOf(c.run);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            int oldOnes = 0;
            int newOnes = 0;
            for (int point = 1;; ++point) {
                SCOPED_TRACE(c.run + ", signal " + std::to_string(signal) + " at point " + std::to_string(point));
                const std::string dir = makeScratchDirectory();
                if (!c.before.empty()) {
                    ASSERT_EQ(std::system(("cd '" + dir + "' && '" QUORVI "' " + c.before + " -o out").c_str()), 0);
                }
                const InterruptedRun run =
                    runInterrupted(dir, "'" QUORVI "' " + c.run + " -o out", point, signal, dir + "/pause");
                const std::map<std::string, std::string> left = entriesIn(dir + "/out");
                if (!run.paused) {
                    // Past the last point: the run ended by itself.
                    EXPECT_EQ(run.status, 0) << run.errors;
                    EXPECT_EQ(left, newSet);
                    break;
                }
                EXPECT_EQ(run.status, 128 + signal);
                // The interrupt's line ends what the run said.
                const std::string last = linesOf(run.errors).empty() ? "" : linesOf(run.errors).back();
                EXPECT_EQ(last.rfind("quorvi: interrupted by SIG", 0), 0u) << run.errors;
                EXPECT_EQ(run.errors.find("quorvi: interrupted"), run.errors.size() - last.size() - 1) << run.errors;
                EXPECT_TRUE(left == oldSet || left == newSet) << "a mix of " << left.size() << " entries";
                oldOnes += left == oldSet;
                newOnes += left == newSet;
                EXPECT_FALSE(c.before.empty() && fs::exists(dir + "/out") && left.empty()) << "the made folder stays";
                ASSERT_LT(point, 40) << "the run never ends by itself";
            }
            // Points before the new files are in place and points after.
            EXPECT_GT(oldOnes, 2) << signal;
            EXPECT_GT(newOnes, 2) << signal;
        }
    }
}

TEST(Interruption, TheNextRunRemovesTheWorkFoldersOfEndedRuns)
{
    if (!fs::is_regular_file(kGlext))
        GTEST_SKIP() << kGlext << " is missing (Debian: libgl-dev)";
    // A process that has ended: its id is free.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string dir = makeScratchDirectory();
    const std::string out = dir + "/out";
    const std::string stale = out + "/.quorvi-work-" + std::to_string(ended) + "-0";
    const std::string notQuorvis = out + "/.quorvi-work-" + std::to_string(ended) + "-1";
    const std::string running = out + "/.quorvi-work-" + std::to_string(getpid()) + "-0";
    for (const std::string& folder : {stale, notQuorvis, running})
        fs::create_directories(folder);
    // Any command's outputs: a run of one command takes away the folder another left.
    for (const std::string& file : {stale + "/extspec.txt", stale + "/quorvi_probe.c", stale + "/quorvi_egl.c",
                                    stale + "/quorvi_glx_probe.h", running + "/header.classic.h"})
        writeFile(file, "x");
    writeFile(notQuorvis + "/notes.txt", "mine");
    writeFile(out + "/.quorvi-work-notes", "not a work folder");

    const int status = std::system(("cd '" + dir + "' && '" QUORVI "' gl " + kGlext + " -e GL_KHR_debug -o out").c_str());
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(readFile(notQuorvis + "/notes.txt"), "mine") << "a file quorvi did not write stays";
    EXPECT_TRUE(fs::exists(running + "/header.classic.h")) << "a running process's folder stays";
    EXPECT_TRUE(fs::exists(out + "/.quorvi-work-notes"));
    EXPECT_TRUE(fs::is_regular_file(out + "/quorvi.h"));
}

}  // namespace
