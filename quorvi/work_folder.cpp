/*
 * Puts the folder calls of POSIX and of the Windows C runtime behind one set of functions; where a
 * caller needs the reason for a failure, it gets the strerror text. makeFolders records what it
 * creates so that removeFolders can undo just that. makeWorkFolder has its counterpart in
 * removeWorkFolder, which must be told the names of the files inside.
 */
#include "work_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <direct.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {

bool makeFolder(const std::string& path)
{
#ifdef _WIN32
    return _mkdir(path.c_str()) == 0;
#else
    // The process's umask takes its bits away from 0777.
    return mkdir(path.c_str(), 0777) == 0;
#endif
}

void removeFolder(const std::string& path)
{
#ifdef _WIN32
    _rmdir(path.c_str());
#else
    rmdir(path.c_str());
#endif
}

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

}  // namespace

bool isFolder(const std::string& path)
{
    struct stat status;
    // A path that stat cannot examine counts as no folder.
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == S_IFDIR;
}

bool makeFolders(const std::string& path, std::vector<std::string>& made, std::string& error)
{
    // Each prefix that ends before a separator, then the whole path.
    for (std::size_t end = 1; end <= path.size(); ++end) {
        // For "a/b/c" the prefixes tried are "a", "a/b" and "a/b/c".
        if (end < path.size() && !isSeparator(path[end]))
            continue;
        const std::string prefix = path.substr(0, end);
        // Nothing is made for a prefix that ends in a separator, as "a/" does in "a//b", for a
        // drive such as "C:", or for a folder that exists.
        if (isSeparator(prefix.back()) || prefix.back() == ':' || isFolder(prefix))
            continue;
        if (!makeFolder(prefix)) {
            error = std::strerror(errno);
            return false;
        }
        made.push_back(prefix);
    }
    return true;
}

void removeFolders(const std::vector<std::string>& made)
{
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
        // A name that is taken is worth another number; other errors end the search, and errno
        // still holds the reason for the message below.
        if (errno != EEXIST)
            break;
    }
    error = std::strerror(errno);
    return false;
}

void removeWorkFolder(const std::string& path, const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        std::remove(joinPath(path, file).c_str());
    // Fails without a word while the folder holds a file that was not listed, and the folder then
    // stays.
    removeFolder(path);
}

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
    // A path too long for the buffer makes the call fail; it is not cut short.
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
