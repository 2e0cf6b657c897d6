// Loaders of the system's GL ES headers: quorvi-classic, then quorvigen-es;
// the loader includes the core header of the newest version block and
// compiles as strict C, and refuses a program that defines
// GL_GLEXT_PROTOTYPES.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "program_run.h"

namespace fs = std::filesystem;

namespace {

// Runs command in dir; its status, and its standard error in errors.
int runIn(const std::string& dir, const std::string& command, std::string& errors)
{
    int status = std::system(("cd '" + dir + "' && " + command + " 2> errors.txt").c_str());
    errors = readFile(dir + "/errors.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string compileCommand(const std::string& extra)
{
    return "gcc -std=c99 -Wall -Wextra -Werror " + extra + " -I'" MINIMAL_SDL_DIR "' -c quorvi_es.c -o quorvi_es.o";
}

TEST(EsLoader, SystemHeadersGiveALoaderThatCompiles)
{
    struct Case {
        std::string headers;  // under /usr/include
        std::string core;     // the include the loader's header must hold
    };
    const Case cases[] = {
        {"GLES2/gl2.h", "#include <GLES2/gl2.h>\n"},
        {"GLES3/gl31.h GLES2/gl2ext.h", "#include <GLES3/gl31.h>\n"},
        {"GLES3/gl32.h GLES2/gl2ext.h", "#include <GLES3/gl32.h>\n"},
    };
    if (!fs::is_regular_file("/usr/include/GLES3/gl32.h") || !fs::is_regular_file("/usr/include/GLES2/gl2ext.h"))
        GTEST_SKIP() << "no GL ES headers in /usr/include";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        std::string dir = makeScratchDirectory();
        std::string errors;
        ASSERT_EQ(runIn(dir, "cd /usr/include && '" QUORVI_CLASSIC "' " + c.headers + " -o '" + dir + "/classic.h'", errors),
                  0) << errors;
        ASSERT_EQ(runIn(dir, "'" QUORVIGEN_ES "' < classic.h", errors), 0) << errors;
        EXPECT_EQ(errors, "");
        std::string header = readFile(dir + "/quorvi_es.h");
        EXPECT_NE(header.find("#define GL_GLES_PROTOTYPES 0\n" + c.core + "#include <GLES2/gl2ext.h>\n"),
                  std::string::npos);
        EXPECT_EQ(runIn(dir, compileCommand(""), errors), 0) << errors;
        EXPECT_NE(runIn(dir, compileCommand("-DGL_GLEXT_PROTOTYPES"), errors), 0);
        EXPECT_NE(errors.find("do not define GL_GLEXT_PROTOTYPES"), std::string::npos) << errors;
    }
}

}  // namespace
