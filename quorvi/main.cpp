#include <csignal>
#include <string>
#include <vector>

#include "interruption.h"
#include "quorvi_program.h"

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // A closed pipe must give a message and status 1, not end the program unseen.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    catchInterrupts();
    return runQuorvi(std::vector<std::string>(argv + 1, argv + argc));
}
