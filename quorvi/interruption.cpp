#include "interruption.h"

#include "work_folder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <windows.h>
#else
#include <signal.h>
#include <time.h>
#include <unistd.h>
#endif

namespace {

// Read by the handler; changed only while interrupts are held.
struct Undo {
    std::string home;
    std::string workFolder;
    std::vector<std::string> workFiles;  // paths from home
    std::vector<std::string> madeFolders;
    bool placed = false;  // the new files are in place
};

Undo undo;

// Only calls that a signal handler may make (unlink, rmdir, chdir).
void undoNow()
{
    if (!undo.home.empty()) {
#ifdef _WIN32
        _chdir(undo.home.c_str());
#else
        if (chdir(undo.home.c_str()) != 0)
            return;  // the relative paths would name other files
#endif
    }
    for (const std::string& file : undo.workFiles) {
#ifdef _WIN32
        _unlink(file.c_str());
#else
        unlink(file.c_str());
#endif
    }
    if (!undo.workFolder.empty())
        removeFolder(undo.workFolder);
    if (!undo.placed)
        removeFolders(undo.madeFolders);
}

#ifdef _WIN32

CRITICAL_SECTION lock;
int heldCount = 0;
volatile LONG pending = 0;
const char* pendingName = "Ctrl-C";

void say(const char* what, const char* how)
{
    // After what the run has said; stderr may be buffered when it is a file.
    std::fflush(stderr);
    DWORD written;
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    for (const char* text : {"quorvi: interrupted by ", what, how, "\r\n"})
        WriteFile(error, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

[[noreturn]] void stop()
{
    EnterCriticalSection(&lock);
    // The generators read the classic header on standard input, and Windows
    // cannot remove a file that is open.
    std::freopen("NUL", "r", stdin);
    undoNow();
    say(pendingName, undo.placed ? ", after the new files were in place" : "; nothing written");
    ExitProcess(130);
}

BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    pendingName = event == CTRL_C_EVENT ? "Ctrl-C" : event == CTRL_BREAK_EVENT ? "Ctrl-Break" : "the console's close";
    // Pending before the lock, so that the end of a held stretch stops the run.
    pending = 1;
    EnterCriticalSection(&lock);  // waits out a held stretch
    if (undo.workFolder.empty() && undo.madeFolders.empty()) {
        // Nothing of the run's to undo, and the run may wait for its input.
        say(pendingName, undo.placed ? ", after the new files were in place" : "; nothing written");
        ExitProcess(130);
    }
    LeaveCriticalSection(&lock);
    // The run ends itself at its next interruption point.
    for (;;)
        Sleep(INFINITE);
}

void stopIfPending()
{
    if (pending && heldCount == 0)
        stop();
}

void sleepBriefly()
{
    Sleep(5);
}

#else

sigset_t interrupts;

const char* nameOf(int signal)
{
    if (signal == SIGINT)
        return "SIGINT";
    return signal == SIGTERM ? "SIGTERM" : "SIGHUP";
}

void say(const char* what, const char* how)
{
    for (const char* text : {"quorvi: interrupted by ", what, how, "\n"}) {
        if (write(STDERR_FILENO, text, std::strlen(text)) < 0)
            return;
    }
}

void onSignal(int signal)
{
    undoNow();
    say(nameOf(signal), undo.placed ? ", after the new files were in place" : "; nothing written");
    _exit(128 + signal);
}

// A signal pending at a point is taken there by its handler already.
void stopIfPending()
{
}

void sleepBriefly()
{
    const timespec time = {0, 5 * 1000 * 1000};
    nanosleep(&time, nullptr);
}

#endif

// The test's pause at the Nth point, when QUORVI_TEST_PAUSE_AT asks for one.
void pauseForTest(int point)
{
    static const char* asked = std::getenv("QUORVI_TEST_PAUSE_AT");
    if (!asked)
        return;
    char* rest = nullptr;
    const long at = std::strtol(asked, &rest, 10);
    if (at != point || *rest != ':')
        return;
    const std::string marker = rest + 1;
    if (std::FILE* file = std::fopen(marker.c_str(), "w"))
        std::fclose(file);
    // At most a minute, so that a test that has gone away leaves no run behind.
    for (int waited = 0; waited < 12000 && isFile(marker); ++waited) {
        stopIfPending();
        sleepBriefly();
    }
}

}  // namespace

void catchInterrupts()
{
#ifdef _WIN32
    InitializeCriticalSection(&lock);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    sigemptyset(&interrupts);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&interrupts, signal);
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    action.sa_mask = interrupts;  // one handler at a time
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored from the start (nohup, a background job) stays ignored.
        struct sigaction before;
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
#endif
}

void holdInterrupts()
{
#ifdef _WIN32
    EnterCriticalSection(&lock);
    ++heldCount;
#else
    sigprocmask(SIG_BLOCK, &interrupts, nullptr);
#endif
}

void releaseInterrupts()
{
#ifdef _WIN32
    --heldCount;
    LeaveCriticalSection(&lock);
    stopIfPending();
#else
    sigprocmask(SIG_UNBLOCK, &interrupts, nullptr);
#endif
}

void setUndo(const std::string& home, const std::string& workFolder, const std::vector<std::string>& workFiles,
             const std::vector<std::string>& madeFolders)
{
    undo.home = home;
    undo.workFolder = workFolder;
    undo.workFiles = workFiles;
    undo.madeFolders = madeFolders;
    undo.placed = false;
}

void keepMadeFolders()
{
    undo.placed = true;
}

void clearUndo()
{
    const bool placed = undo.placed;
    undo = Undo();
    undo.placed = placed;
}

void interruptionPoint()
{
    static int points = 0;
    pauseForTest(++points);
    stopIfPending();
}
