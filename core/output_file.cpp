#include "output_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <vector>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

void reportFileFailure(const VariantProfile& profile, const char* what, std::string_view file,
                       const std::string& reason)
{
    std::fprintf(stderr, "%.*s: %s %.*s: %s\n", static_cast<int>(profile.programName.size()),
                 profile.programName.data(), what, static_cast<int>(file.size()), file.data(), reason.c_str());
}

#ifdef _WIN32
// Writes the parts one after the other, with nothing between them. Text mode,
// so that a Windows build stores each "\n" as CR LF.
bool writeOutputFile(const VariantProfile& profile, std::string_view fileName,
                     std::initializer_list<std::string_view> parts)
{
    const std::string path(fileName);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        reportFileFailure(profile, "cannot write", fileName, std::strerror(errno));
        return false;
    }
    int writeErrno = 0;
    for (std::string_view part : parts) {
        if (writeErrno == 0 && std::fwrite(part.data(), 1, part.size(), file) != part.size())
            writeErrno = errno != 0 ? errno : EIO;
    }
    if (std::fclose(file) != 0 && writeErrno == 0)
        writeErrno = errno != 0 ? errno : EIO;
    if (writeErrno != 0) {
        reportFileFailure(profile, "cannot write", fileName, std::strerror(writeErrno));
        return false;
    }
    return true;
}
#else
namespace {

// Writes the parts in as few system calls as the kernel takes them in.
// Returns 0 or the failed write's errno; written counts the bytes that went.
int writeParts(int fd, std::initializer_list<std::string_view> parts, off_t& written)
{
    std::vector<iovec> pending;
    pending.reserve(parts.size());
    for (std::string_view part : parts) {
        if (!part.empty())
            pending.push_back({const_cast<char*>(part.data()), part.size()});
    }
    written = 0;
    std::size_t first = 0;
    while (first < pending.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
        const ssize_t got = ::writev(fd, &pending[first], count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        written += got;
        for (std::size_t left = static_cast<std::size_t>(got); left > 0;) {
            iovec& part = pending[first];
            const std::size_t taken = std::min(left, part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            left -= taken;
            if (part.iov_len == 0)
                ++first;
        }
    }
    return 0;
}

}  // namespace

// Writes the parts one after the other, with nothing between them, over the
// file's old bytes, then cuts a regular file to their length: the file that
// truncating it at the opening would give. On ext4 the truncation made each
// run wait for the write-back of the last run's file, up to a millisecond
// or two per file; writing over it does not.
bool writeOutputFile(const VariantProfile& profile, std::string_view fileName,
                     std::initializer_list<std::string_view> parts)
{
    const std::string path(fileName);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0) {
        reportFileFailure(profile, "cannot write", fileName, std::strerror(errno));
        return false;
    }
    off_t written = 0;
    int writeErrno = writeParts(fd, parts, written);
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::ftruncate(fd, written) != 0 && writeErrno == 0)
        writeErrno = errno;
    if (::close(fd) != 0 && writeErrno == 0)
        writeErrno = errno;
    if (writeErrno != 0) {
        reportFileFailure(profile, "cannot write", fileName, std::strerror(writeErrno));
        return false;
    }
    return true;
}
#endif
