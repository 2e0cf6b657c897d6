#include "interrupted_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "program_run.h"

namespace fs = std::filesystem;

namespace {

int exitStatus(int raw)
{
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

InterruptedRun runInterrupted(const std::string& dir, const std::string& command, int point, int signal,
                              const std::string& marker)
{
    const std::string pause = dir + "/pause";
    const std::string errors = dir + "/run.err";
    const std::string pauseAt = std::to_string(point) + ":" + marker;
    const std::string line = "cd '" + dir + "' && exec env " + command + " 2> '" + errors + "'";
    const pid_t child = fork();
    if (child == 0) {
        setenv("QUORVI_TEST_PAUSE_AT", pauseAt.c_str(), 1);
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    InterruptedRun run;
    int raw = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        if (waitpid(child, &raw, WNOHANG) == child)
            break;
        if (fs::exists(pause)) {
            run.paused = true;
            kill(child, signal);
            // Left waiting, the run would go on a minute later by itself.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fs::remove(pause);
            waitpid(child, &raw, 0);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the run neither paused nor ended within a minute: " << command;
            kill(child, SIGKILL);
            waitpid(child, &raw, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.status = exitStatus(raw);
    run.errors = readFile(errors);
    fs::remove(errors);
    return run;
}

std::map<std::string, std::string> entriesIn(const std::string& dir)
{
    std::map<std::string, std::string> entries;
    if (!fs::is_directory(dir))
        return entries;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        entries[name] = entry.is_directory() ? "<folder>" : readFile(entry.path().string());
    }
    return entries;
}
