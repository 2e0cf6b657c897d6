#pragma once

#include <map>
#include <string>

// A run of quorvi stopped at a step of its own by a signal, through the
// program's QUORVI_TEST_PAUSE_AT: the test's pause points are counted from 1.
struct InterruptedRun {
    bool paused = false;  // false: the run never came to the point, and ended
    int status = -1;      // the exit status; -1 when a signal ended it
    std::string errors;   // standard error
};

// Runs the shell words of command in dir with its pause at point; once it
// waits there, sends signal and lets it go on. marker is the pause's file
// under dir ("pause"), as the program names it.
InterruptedRun runInterrupted(const std::string& dir, const std::string& command, int point, int signal,
                              const std::string& marker);

// Every entry of a folder by name with its bytes, "<folder>" for a folder,
// so that a work folder left behind shows; empty when dir is not there.
std::map<std::string, std::string> entriesIn(const std::string& dir);
