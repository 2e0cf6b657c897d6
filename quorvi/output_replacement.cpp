/*
 * Compares generated files with their targets byte for byte and moves a made file into place only
 * when they differ. Files are read whole into memory, and a file that cannot be read never counts
 * as equal.
 */
#include "output_replacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool moveOver(const std::string& from, const std::string& to, std::string& error)
{
#ifdef _WIN32
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    error = "the system refused to move " + from + " over it (error " + std::to_string(GetLastError()) + ")";
    return false;
#else
    // rename does not work across file systems, so the made file must lie on the target's.
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    error = std::strerror(errno);
    return false;
#endif
}

}  // namespace

bool readBytes(const std::string& path, std::string& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    bytes.clear();
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    // fread gives 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

Replacement replaceIfChanged(const std::string& made, const std::string& target, std::string& error)
{
    std::string madeBytes;
    std::string targetBytes;
    if (!readBytes(made, madeBytes)) {
        error = "cannot read back " + made + ": " + std::strerror(errno);
        return Replacement::Failed;
    }
    // A missing or unreadable target counts as changed, so a first run goes on to the move.
    if (readBytes(target, targetBytes) && targetBytes == madeBytes) {
        std::remove(made.c_str());
        return Replacement::Unchanged;
    }
    return moveOver(made, target, error) ? Replacement::Replaced : Replacement::Failed;
}

bool holdsSameBytes(const std::string& made, const std::string& target)
{
    std::string madeBytes;
    std::string targetBytes;
    return readBytes(made, madeBytes) && readBytes(target, targetBytes) && madeBytes == targetBytes;
}

bool beginsWith(const std::string& path, const std::string& lead)
{
    std::string bytes;
    if (!readBytes(path, bytes))
        return false;
    std::string text;
    // Reading stops once lead's length is reached. With lead "a\nb", the bytes "a\r\nb" lose their
    // CR and match; a CR without LF stays and counts as a difference.
    for (std::size_t i = 0; i < bytes.size() && text.size() < lead.size(); ++i) {
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    }
    return text == lead;
}
