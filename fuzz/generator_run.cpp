#include "generator_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "driver.h"
#include "generated_file_checks.h"
#include "program_state.h"

extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode);
extern "C" int __real_open(const char* path, int flags, ...);
extern "C" int __wrap_open(const char* path, int flags, ...);
extern "C" ssize_t __real_writev(int fd, const struct iovec* parts, int count);
extern "C" ssize_t __wrap_writev(int fd, const struct iovec* parts, int count);
extern "C" int __real_fstat(int fd, struct stat* status);
extern "C" int __wrap_fstat(int fd, struct stat* status);
extern "C" int __real_ftruncate(int fd, off_t length);
extern "C" int __wrap_ftruncate(int fd, off_t length);
extern "C" int __real_close(int fd);
extern "C" int __wrap_close(int fd);

namespace {

// What __wrap_fopen and __wrap_open serve during the run in progress; null
// between runs.
const Inputs* currentInputs = nullptr;
const VariantProfile* currentProfile = nullptr;

std::FILE* realStandardError = stderr;  // stderr is quietened; the report still goes here

// Each stream gets a stdio buffer of its own that lives as long as the
// process: stdio would allocate one per stream, and a fresh allocation under
// AddressSanitizer costs far more than the stream's whole work.
enum class Role { StandardInput, WantedList, Header, Source };

std::FILE* withBuffer(std::FILE* stream, Role role)
{
    constexpr std::size_t kBufferSize = 16384;
    static char buffers[4][kBufferSize];
    if (!stream || ::setvbuf(stream, buffers[static_cast<int>(role)], _IOFBF, kBufferSize) != 0)
        std::abort();
    return stream;
}

std::FILE* readStream(std::string_view bytes, Role role)
{
    // fmemopen only reads in "r" mode; the buffer is never written.
    return withBuffer(::fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r"), role);
}

std::FILE* openDuringRun(std::string_view path, const char* mode)
{
    if (path == "extspec.txt" && mode[0] == 'r') {
        if (!currentInputs->wantedList) {
            errno = ENOENT;
            return nullptr;
        }
        return readStream(*currentInputs->wantedList, Role::WantedList);
    }
    broken("a run reads only extspec.txt with fopen");
}

// The memory files of the two outputs, kept from one run to the next. Each
// open during a run empties its file and hands the driver a descriptor that
// no real file can have; writev, fstat, ftruncate and close on it come to the
// wrappers below, which work on the bytes in memory and pass every other
// descriptor on. A real memory file cost four system calls per open and as
// many again to read it back.
struct OutputFile {
    std::string bytes;
    bool opened = false;  // during the run in progress
    bool open = false;    // its descriptor is open
};

OutputFile outputFiles[2];

// Far above any descriptor the process can have (RLIMIT_NOFILE).
constexpr int kFirstFakeDescriptor = 0x40000000;

OutputFile& outputFile(Role role)
{
    return outputFiles[role == Role::Header ? 0 : 1];
}

// The output file behind fd, or null when fd is a real descriptor.
OutputFile* fakeFile(int fd)
{
    if (fd != kFirstFakeDescriptor && fd != kFirstFakeDescriptor + 1)
        return nullptr;
    OutputFile& file = outputFiles[fd - kFirstFakeDescriptor];
    if (!file.open)
        broken("a run uses an output's descriptor only while it is open");
    return &file;
}

int openOutput(Role role)
{
    OutputFile& file = outputFile(role);
    if (file.open)
        broken("a run opens each output once at a time");
    file.bytes.clear();
    file.opened = true;
    file.open = true;
    return kFirstFakeDescriptor + (role == Role::Header ? 0 : 1);
}

int openOutputDuringRun(std::string_view path, int flags)
{
    const bool writing = (flags & O_ACCMODE) == O_WRONLY;
    if (writing && path == currentProfile->headerFileName)
        return openOutput(Role::Header);
    if (writing && path == currentProfile->sourceFileName)
        return openOutput(Role::Source);
    broken("a run opens only its two outputs with open, and only to write them");
}

// text: what the run wrote to the output, empty when it did not open it. The
// file takes text's old bytes, which its next open drops.
void readBack(Role role, std::string& text)
{
    OutputFile& file = outputFile(role);
    text.clear();
    if (!file.opened)
        return;
    if (file.open)
        broken("a run closes the outputs it opens");
    file.opened = false;
    text.swap(file.bytes);
}

// What text holds between the head parts and tail, which it is known to have.
std::string_view between(std::string_view text, std::initializer_list<std::string_view> head, std::string_view tail)
{
    std::size_t begin = 0;
    for (std::string_view part : head)
        begin += part.size();
    return text.substr(begin, text.size() - begin - tail.size());
}

}  // namespace

bool operator==(const Outputs& a, const Outputs& b)
{
    return a.status == b.status && a.header == b.header && a.source == b.source;
}

Inputs splitFuzzInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    if (size == 0)
        return {};
    std::size_t listLength = data[0] == 0 ? 0 : std::min<std::size_t>(data[0] - 1u, size - 1);
    Inputs inputs;
    if (data[0] != 0)
        inputs.wantedList = std::string_view(bytes + 1, listLength);
    inputs.standardInput = std::string_view(bytes + 1 + listLength, size - 1 - listLength);
    return inputs;
}

void runInMemory(const VariantProfile& profile, const Scanner& scanner, const Inputs& inputs, Outputs& outputs)
{
    outputs.header.clear();  // a file the run does not write stays empty
    outputs.source.clear();
    resetProgramState();
    std::FILE* const realStandardInput = stdin;
    stdin = readStream(inputs.standardInput, Role::StandardInput);
    scanner.resetScanner();  // takes the standard input stream
    currentInputs = &inputs;
    currentProfile = &profile;
    outputs.status = runGenerator(profile, scanner.scanHeader);
    currentInputs = nullptr;
    currentProfile = nullptr;
    readBack(Role::Header, outputs.header);
    readBack(Role::Source, outputs.source);
    std::fclose(stdin);
    stdin = realStandardInput;
    scanner.resetScanner();
    resetProgramState();
}

void quietenStandardError()
{
    // The quiet stream drops what it is given without a system call, where
    // /dev/null took a write for every buffer of warnings.
    realStandardError = stderr;
    cookie_io_functions_t dropAll{};
    dropAll.write = [](void*, const char*, std::size_t size) { return static_cast<ssize_t>(size); };
    if (std::FILE* quiet = ::fopencookie(nullptr, "w", dropAll))
        stderr = quiet;
}

void broken(const char* property)
{
    std::fprintf(realStandardError, "\n*** property broken: %s\n", property);
    std::abort();
}

std::string_view headerBody(std::string_view header, const VariantProfile& p)
{
    return between(header, {header.substr(0, headerOpeningLength(header, p))}, p.headerFrameClose);
}

std::string_view sourceBody(std::string_view source, const VariantProfile& p)
{
    return between(source, {p.bannerText, p.separatorText, p.noticeText, p.sourceFrameOpen}, p.sourceFrameClose);
}

// An fopen to write goes to the real call even during a run: libFuzzer saves
// the input with one when a sanitizer stops a run. The driver writes its
// outputs through open; had it written one with fopen, the frames check would
// find that output empty.
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode)
{
    return currentInputs && mode[0] == 'r' ? openDuringRun(path, mode) : __real_fopen(path, mode);
}

extern "C" int __wrap_open(const char* path, int flags, ...)
{
    if (currentInputs)
        return openOutputDuringRun(path, flags);
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        std::va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    return __real_open(path, flags, mode);
}

extern "C" ssize_t __wrap_writev(int fd, const struct iovec* parts, int count)
{
    OutputFile* file = fakeFile(fd);
    if (!file)
        return __real_writev(fd, parts, count);
    std::size_t total = 0;
    for (int i = 0; i < count; ++i) {
        file->bytes.append(static_cast<const char*>(parts[i].iov_base), parts[i].iov_len);
        total += parts[i].iov_len;
    }
    return static_cast<ssize_t>(total);
}

extern "C" int __wrap_fstat(int fd, struct stat* status)
{
    OutputFile* file = fakeFile(fd);
    if (!file)
        return __real_fstat(fd, status);
    *status = {};
    status->st_mode = S_IFREG | 0644;
    status->st_size = static_cast<off_t>(file->bytes.size());
    return 0;
}

extern "C" int __wrap_ftruncate(int fd, off_t length)
{
    OutputFile* file = fakeFile(fd);
    if (!file)
        return __real_ftruncate(fd, length);
    if (length < 0) {
        errno = EINVAL;
        return -1;
    }
    file->bytes.resize(static_cast<std::size_t>(length));
    return 0;
}

extern "C" int __wrap_close(int fd)
{
    OutputFile* file = fakeFile(fd);
    if (!file)
        return __real_close(fd);
    file->open = false;
    return 0;
}
