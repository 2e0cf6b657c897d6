// quorvi's own form of the loaders and companions, whole files: each folder
// under golden/ holds "arguments" (quorvi's, with the headers as files of the
// folder), those headers, and every file quorvi must write. With
// QUORVI_REGENERATE=1 the files quorvi wrote are put in the folder instead
// (review the diff before committing it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "classic_run.h"
#include "golden_cases.h"
#include "program_run.h"
#include "text_difference.h"

namespace fs = std::filesystem;

namespace {

const std::string kGoldenDir = QUORVI_GOLDEN_DIR;

// A file quorvi writes: a .c or .h file, but for the case's headers.
bool isOutput(const std::string& name)
{
    const std::string extension = fs::path(name).extension().string();
    return (extension == ".c" || extension == ".h") && name.rfind("header", 0) != 0;
}

class OwnFormGolden : public testing::TestWithParam<std::string> {};

TEST_P(OwnFormGolden, WritesExactlyTheExpectedFiles)
{
    const std::string folder = kGoldenDir + "/" + GetParam();
    const std::string dir = makeScratchDirectory();
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("header", 0) == 0)
            fs::copy_file(entry.path(), dir + "/" + entry.path().filename().string());
    std::string arguments = readFile(folder + "/arguments");
    arguments.erase(arguments.find_last_not_of("\n") + 1);
    const ShellRun run = runIn(dir, QUORVI, "{} " + arguments + " -o out", "");
    ASSERT_EQ(run.status, 0) << run.err;

    const char* regenerate = std::getenv("QUORVI_REGENERATE");
    if (regenerate && std::string(regenerate) == "1") {
        for (const auto& entry : fs::directory_iterator(folder))
            if (isOutput(entry.path().filename().string()))
                fs::remove(entry.path());
        for (const auto& entry : fs::directory_iterator(dir + "/out"))
            fs::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
        return;
    }
    std::vector<std::string> expected, written;
    for (const auto& entry : fs::directory_iterator(folder))
        if (isOutput(entry.path().filename().string()))
            expected.push_back(entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(dir + "/out"))
        written.push_back(entry.path().filename().string());
    std::sort(expected.begin(), expected.end());
    std::sort(written.begin(), written.end());
    ASSERT_EQ(written, expected);
    for (const std::string& name : expected)
        EXPECT_TRUE(sameText(readFile(dir + "/out/" + name), withConfiguredBanner(readFile(folder + "/" + name))))
            << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnFormGolden, testing::ValuesIn(goldenCaseNames(kGoldenDir, "arguments")));

}  // namespace
