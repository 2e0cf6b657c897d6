#include <csignal>
#include <string>
#include <vector>

#include "classic_program.h"

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // A closed pipe must give a message and status 1, not end the program unseen.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return runClassic(arguments);
}
