// A generator whose standard input is a terminal says what it waits for
// before it reads, so that a forgotten "<" does not look like a hang; an end
// of input typed at once (Ctrl-D) then gives the run of an empty header.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "program_run.h"
#include GOLDEN_PROFILE_HEADER

namespace {

const VariantProfile& profile = GOLDEN_PROFILE;

TEST(TerminalInput, SaysWhatItWaitsForBeforeItReads)
{
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0) << "no pseudo-terminal here";
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const std::string device = ptsname(terminal);
    // The end-of-file character waits in the terminal's input until the program reads.
    ASSERT_EQ(write(terminal, "\x04", 1), 1);

    const std::string dir = makeScratchDirectory();
    const std::string command = "cd '" + dir + "' && timeout 20 '" GOLDEN_PROGRAM "' < '" + device + "' 2> stderr";
    const int raw = std::system(command.c_str());
    close(terminal);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);

    const std::string program(profile.programName);
    const std::string header(profile.headerExample);
    const std::string errors = readFile(dir + "/stderr");
    const std::string note = program + ": reading a " + header + "-style header from the terminal, up to Ctrl-D "
                             "(to read a file: " + program + " < " + header + ")\n";
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1), note);
    EXPECT_NE(errors.find("holds no"), std::string::npos) << "the empty input is warned of after the note:\n"
                                                           << errors;
}

}  // namespace
