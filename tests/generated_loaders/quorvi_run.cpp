/*
 * Runs quorvi through the shell with a 120 second limit, and returns its status with the command
 * line and captured output as messages.
 */
#include "quorvi_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "program_run.h"

QuorviRun runQuorvi(const std::string& arguments, const std::string& folder)
{
    const std::string log = folder + "/quorvi.log";
    const std::string line = "timeout 120 '" QUORVI "' " + arguments + " -o '" + folder + "' > '" + log + "' 2>&1";
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), line + "\n" + readFile(log)};
}
