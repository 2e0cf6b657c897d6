#include "check_program.h"

#include <sys/wait.h>

#include <cstdlib>

#include "program_run.h"

// GoogleTest finds this overload by the argument's type and shows the name in place of the
// struct's bytes.
void PrintTo(const Platform& platform, std::ostream* out)
{
    *out << platform.name;
}

Outcome runShell(const std::string& line, const std::string& log)
{
    // A stub that never binds its pointer calls itself for ever: time it out.
    const int raw = std::system(("timeout 120 " + line + " > '" + log + "' 2>&1").c_str());
    // system() returns a wait status that must be decoded. Signal 6 gives 128 + 6 = 134, the
    // native abortStatus; timeout itself exits with 124 when the time runs out.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return {status, readFile(log)};
}

void CheckProgramTest::SetUp()
{
    const Platform& platform = GetParam();
    if (std::string(platform.compiler).empty())
        GTEST_SKIP() << platform.name << ": no compiler (Debian: gcc-mingw-w64-i686)";
    // The null test comes first because a std::string must not be built from a null pointer.
    if (platform.wine != nullptr && std::string(platform.wine).empty())
        GTEST_SKIP() << platform.name << ": wine was not found (Debian: wine, wine32)";
}

void CheckProgramTest::buildProgram(const std::string& folder, const std::string& name,
                                    const std::vector<std::string>& sources)
{
    ASSERT_FALSE(folder.empty());
    const Platform& platform = GetParam();
    program = folder + "/" + name + platform.programSuffix;
    // -UNDEBUG: the failed-lookup case needs the stubs' assert.
    std::string line = std::string(platform.compiler) + " -std=c99 -Wall -Wextra -Werror -UNDEBUG " +
                       platform.options + " -I'" + folder + "' -I'" DOUBLE_DIR "'";
    for (const std::string& source : sources)
        line += " '" + source + "'";
    line += " -o '" + program + "'";
    const Outcome build = runShell(line, folder + "/build.log");
    // A failed ASSERT leaves only this function, so a caller has to check for the failure before
    // it calls run.
    ASSERT_EQ(build.status, 0) << line << "\n" << build.output;
}

Outcome CheckProgramTest::run(const std::string& argument)
{
    // The tests' one prefix, in the build tree, so that wine never touches the
    // user's own; the environment of every test under wine.
    const char* wine = GetParam().wine;
    const std::string runner = wine == nullptr ? "" : "env " WINE_ENVIRONMENT " '" + std::string(wine) + "' ";
    return runShell(runner + "'" + program + "' " + argument, program + ".log");
}

std::string platformName(const ::testing::TestParamInfo<Platform>& info)
{
    // GoogleTest requires such names to be unique and made of letters, digits and underscores, so
    // a new platform's name must keep to that.
    return info.param.name;
}
