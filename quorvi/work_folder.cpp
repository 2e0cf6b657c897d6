/*
 * Makes, names and clears away the folders of a run, with a Windows and a POSIX branch where the
 * system calls differ. The name of a work folder carries the id of its process: makeWorkFolder
 * writes it and workFolderProcess reads it back, so that removeStaleWorkFolders can tell the
 * folders of ended runs from those still in use. Removal takes named files and then the folder if
 * it is empty, so an unexpected file keeps its folder.
 */
#include "work_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>

#ifdef _WIN32
#include <direct.h>
#include <process.h>
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

namespace {

// Fails with EEXIST when the path is there already, which makeWorkFolder relies on to get a folder
// that is new. The mode 0777 is narrowed by the umask.
bool makeFolder(const std::string& path)
{
#ifdef _WIN32
    return _mkdir(path.c_str()) == 0;
#else
    return mkdir(path.c_str(), 0777) == 0;
#endif
}

// Outside Windows a backslash is an ordinary character of a file name.
bool isSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

long processId()
{
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

// Whether a process of that id runs; one that cannot be asked counts as running.
bool isRunning(long id)
{
#ifdef _WIN32
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(id));
    // Access denied means that the process is there but may not be opened; other errors count as
    // no such process.
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    // A process handle is signalled once the process ends, so a wait of 0 ms that times out means
    // it still runs. Opening it is not proof enough: an ended process can be opened while someone
    // holds a handle to it.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    // Signal 0 delivers nothing and just checks the target; EPERM means that it exists under
    // another user.
    return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
#endif
}

// makeWorkFolder spells this lead out again: if the two part, left folders are no longer
// recognised.
const char kWorkFolderLead[] = ".quorvi-work-";

// The process id in a work folder's name, PID-N; -1 for any other name.
long workFolderProcess(const std::string& name)
{
    const std::size_t lead = sizeof kWorkFolderLead - 1;
    if (name.compare(0, lead, kWorkFolderLead) != 0)
        return -1;
    const std::size_t dash = name.find('-', lead);
    const auto digits = [&](std::size_t begin, std::size_t end) {
        // For ".quorvi-work-4711-0" the lead is 13 long and the dash is at 17; the first non-digit
        // from 13 on is at 17, so the id passes. In the last part none is found, and npos is past
        // any end.
        return begin < end && name.find_first_not_of("0123456789", begin) >= end;
    };
    // At most nine digits keep stol in range where long has 32 bits.
    if (dash == std::string::npos || !digits(lead, dash) || !digits(dash + 1, name.size()) || dash - lead > 9)
        return -1;
    return std::stol(name.substr(lead, dash - lead));
}

// The first prefix of path that exists and is not a folder, or "".
std::string fileOnTheWay(const std::string& path)
{
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && !isSeparator(path[end]))
            continue;
        const std::string prefix = path.substr(0, end);
        if (!isSeparator(prefix.back()) && isFile(prefix))
            return prefix;
    }
    return "";
}

}  // namespace

bool isFolder(const std::string& path)
{
    struct stat status;
    // stat follows symbolic links, so a link to a folder is a folder. A missing path is neither
    // folder nor file: isFile is not the negation of isFolder.
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
}

bool isFile(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) != S_IFDIR;
}

bool makeFolders(const std::string& path, std::vector<std::string>& made, std::string& error)
{
    // Each prefix that ends before a separator, then the whole path.
    for (std::size_t end = 1; end <= path.size(); ++end) {
        // "/a/b" gives "/a" and then "/a/b". An empty path makes nothing and succeeds.
        if (end < path.size() && !isSeparator(path[end]))
            continue;
        const std::string prefix = path.substr(0, end);
        // A prefix that ends in a separator, as from "a//b", names a folder already dealt with,
        // and "C:" is a drive, which cannot be made.
        if (isSeparator(prefix.back()) || prefix.back() == ':' || isFolder(prefix))
            continue;
        if (!makeFolder(prefix)) {
            const std::string file = fileOnTheWay(path);
            if (file.empty())
                error = std::strerror(errno);
            else if (file == path)
                error = "it is a file, not a folder; give -o a folder, or move the file away";
            else
                error = file + " is a file, not a folder; give -o a path through folders, or move the file away";
            return false;
        }
        // Folders that were there before are not listed, so removeFolders leaves them alone. After
        // a failure the list still holds what was made up to then.
        made.push_back(prefix);
    }
    return true;
}

void removeFolder(const std::string& path)
{
#ifdef _WIN32
    _rmdir(path.c_str());
#else
    rmdir(path.c_str());
#endif
}

void removeFolders(const std::vector<std::string>& made)
{
    // An outer folder is not empty until the inner one is gone: "a/b" goes before "a".
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        removeFolder(*folder);
}

bool makeWorkFolder(const std::string& parent, std::string& path, std::string& error)
{
    // A folder left by a run that was killed is passed over, not reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = joinPath(parent, ".quorvi-work-" + std::to_string(processId()) + "-" + std::to_string(attempt));
        if (makeFolder(path))
            return true;
        // Another number helps only against a name that is taken; any other error would meet the
        // next attempt too.
        if (errno != EEXIST)
            break;
    }
    error = std::strerror(errno);
    return false;
}

std::string temporaryFolder()
{
#ifdef _WIN32
    char buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    // A buffer that is too small is reported by a length beyond it, and a failure by 0.
    if (length > 0 && length < sizeof buffer)
        return std::string(buffer, length);
    return ".";
#else
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
#endif
}

// Call it before this run makes its own work folder in parent: that folder carries the same id and
// would be cleared too.
void removeStaleWorkFolders(const std::string& parent, const std::vector<std::string>& fileNames)
{
    DIR* folder = opendir(parent.c_str());
    if (!folder)
        return;
    // Names are gathered first and removed after closedir, so the folder does not change while it
    // is being read.
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(folder)) {
        const long id = workFolderProcess(entry->d_name);
        // This process's earlier folders are as dead as their runs: a run
        // removes its own on the way out.
        if (id >= 0 && (id == processId() || !isRunning(id)))
            stale.push_back(entry->d_name);
    }
    closedir(folder);
    for (const std::string& name : stale)
        removeWorkFolder(joinPath(parent, name), fileNames);
}

void removeWorkFolder(const std::string& path, const std::vector<std::string>& files)
{
    // A file that is not there is passed over, so the list may name files that a run did not get
    // to write.
    for (const std::string& file : files)
        std::remove(joinPath(path, file).c_str());
    removeFolder(path);
}

// An empty parent gives "/name", a path at the root; use "." for the working folder.
std::string joinPath(const std::string& parent, const std::string& name)
{
    if (parent == ".")
        return name;
    if (!parent.empty() && isSeparator(parent.back()))
        return parent + name;
#ifdef _WIN32
    // "C:" is the drive's working folder, not its root; and a path written
    // with backslashes reads better in a message when it goes on with them.
    if (parent.size() == 2 && parent[1] == ':')
        return parent + name;
    if (parent.find('\\') != std::string::npos)
        return parent + "\\" + name;
#endif
    return parent + "/" + name;
}

bool currentFolder(std::string& path, std::string& error)
{
    // A path that does not fit makes the call fail, so it is reported and not cut short.
    char buffer[4096];
#ifdef _WIN32
    const bool ok = _getcwd(buffer, sizeof buffer) != nullptr;
#else
    const bool ok = getcwd(buffer, sizeof buffer) != nullptr;
#endif
    if (!ok) {
        error = std::strerror(errno);
        return false;
    }
    path = buffer;
    return true;
}

// The change holds for the whole process: a relative path made before it, such as joinPath gives
// for ".", then leads elsewhere.
bool changeFolder(const std::string& path, std::string& error)
{
#ifdef _WIN32
    const bool ok = _chdir(path.c_str()) == 0;
#else
    const bool ok = chdir(path.c_str()) == 0;
#endif
    if (!ok)
        error = std::strerror(errno);
    return ok;
}
