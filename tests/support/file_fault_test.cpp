// A generator whose files fail: an output that cannot be opened or written,
// a wanted list that cannot be read, standard input that cannot be read.
// Built into each variant's tests with GOLDEN_PROGRAM, GOLDEN_PROFILE and
// GOLDEN_PROFILE_HEADER defined.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "program_run.h"
#include GOLDEN_PROFILE_HEADER

namespace fs = std::filesystem;

namespace {

const VariantProfile& profile = GOLDEN_PROFILE;
const std::string kProgram = std::string(profile.programName);
const std::string kHeader = std::string(profile.headerFileName);
const std::string kSource = std::string(profile.sourceFileName);

struct Outcome {
    int status;
    std::string errors;
};

// Runs the program in dir with standard input from the path stdinPath (relative to dir).
Outcome runIn(const std::string& dir, const std::string& stdinPath = "stdin")
{
    // One empty block, so that the only message is the one a case is about.
    const std::string prefix(profile.blockNamePrefix);
    if (!fs::exists(dir + "/stdin"))
        writeFile(dir + "/stdin", "#ifndef " + prefix + "A\n#define " + prefix + "A 1\n#endif\n");
    const std::string command = "cd '" + dir + "' && '" GOLDEN_PROGRAM "' < '" + stdinPath + "' 2> stderr";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir + "/stderr")};
}

bool canOpenForWriting(const char* path)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Makes path a file that this process cannot open for writing. Root ignores
// a file's mode, so for root it is a link to a read-only file of sysfs.
bool makeReadOnly(const std::string& path, std::string& why)
{
    if (::geteuid() != 0) {
        writeFile(path, "earlier");
        return ::chmod(path.c_str(), 0444) == 0;
    }
    constexpr const char* kSysfsReadOnly = "/sys/kernel/notes";
    if (!fs::exists(kSysfsReadOnly) || canOpenForWriting(kSysfsReadOnly)) {
        why = "running as root, and no file here refuses root's writes";
        return false;
    }
    fs::create_symlink(kSysfsReadOnly, path);
    return true;
}

// Makes path a file that opens but cannot be read: for root, which reads any
// file, a link to the reading process's own memory, whose first page is unmapped.
bool makeUnreadable(const std::string& path, std::string& why)
{
    if (::geteuid() != 0) {
        writeFile(path, "GL_A\n");
        return ::chmod(path.c_str(), 0) == 0;
    }
    if (!fs::exists("/proc/self/mem")) {
        why = "running as root without /proc/self/mem";
        return false;
    }
    fs::create_symlink("/proc/self/mem", path);
    return true;
}

TEST(FileFaults, ReadOnlyHeaderStillLetsTheSourceBeWritten)
{
    const std::string dir = makeScratchDirectory();
    std::string why;
    if (!makeReadOnly(dir + "/" + kHeader, why))
        GTEST_SKIP() << why;
    const Outcome run = runIn(dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors.rfind(kProgram + ": cannot write " + kHeader + ": ", 0), 0u) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line";
    EXPECT_TRUE(sourceBody(readFile(dir + "/" + kSource), profile)) << "the source is written whole";
}

TEST(FileFaults, OutputOnAFullDeviceIsAWriteError)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    for (const std::string& full : {kHeader, kSource}) {
        const std::string dir = makeScratchDirectory();
        fs::create_symlink("/dev/full", dir + "/" + full);
        const Outcome run = runIn(dir);
        EXPECT_EQ(run.status, 1) << full;
        EXPECT_EQ(run.errors, kProgram + ": cannot write " + full + ": No space left on device\n");
        const std::string other = full == kHeader ? kSource : kHeader;
        EXPECT_TRUE(fs::is_regular_file(dir + "/" + other)) << other << " is still written";
    }
}

TEST(FileFaults, WantedListThatCannotBeReadTouchesNoOutput)
{
    struct Case {
        const char* what;
        bool (*make)(const std::string& path, std::string& why);
        const char* reason;  // nullptr: whatever the system says
    };
    const Case cases[] = {
        {"a directory", [](const std::string& path, std::string&) { return fs::create_directory(path); },
         "Is a directory"},
        {"unreadable", makeUnreadable, nullptr},
        // Any failure to open, not only a missing file, is a failure for root too.
        {"a link to itself", [](const std::string& path, std::string&) { fs::create_symlink("extspec.txt", path); return true; },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        const std::string dir = makeScratchDirectory();
        std::string why;
        if (!c.make(dir + "/extspec.txt", why)) {
            std::cout << "[  SKIPPED ] extspec.txt " << c.what << ": " << why << "\n";
            continue;
        }
        writeFile(dir + "/" + kHeader, "earlier header");
        const Outcome run = runIn(dir);
        EXPECT_EQ(run.status, 1) << c.what;
        const std::string lead = kProgram + ": cannot read extspec.txt: ";
        EXPECT_EQ(run.errors.rfind(lead, 0), 0u) << c.what << ": " << run.errors;
        if (c.reason) {
            EXPECT_EQ(run.errors, lead + c.reason + "\n");
        }
        EXPECT_EQ(readFile(dir + "/" + kHeader), "earlier header") << c.what;
        EXPECT_FALSE(fs::exists(dir + "/" + kSource)) << c.what;
    }
}

TEST(FileFaults, FatalScannerErrorLeavesEarlierOutputsByteForByte)
{
    const std::string dir = makeScratchDirectory();
    const std::string earlierHeader("earlier header\r\n\0\xFF", 18);
    const std::string earlierSource(70000, 's');
    writeFile(dir + "/" + kHeader, earlierHeader);
    writeFile(dir + "/" + kSource, earlierSource);
    writeFile(dir + "/extspec.txt", "GL_A WGL_A\n");
    fs::create_directory(dir + "/input");
    const Outcome run = runIn(dir, "input");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "input in flex scanner failed\n");
    EXPECT_EQ(readFile(dir + "/" + kHeader), earlierHeader);
    EXPECT_EQ(readFile(dir + "/" + kSource), earlierSource);
}

}  // namespace
