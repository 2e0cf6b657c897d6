// libFuzzer target: one whole run of a generator (wanted list and standard
// input in, both files out), built once per program. Besides the sanitizers'
// findings it aborts when a run breaks a property that holds for every input:
//   - the exit status is 0 and both files start and end with their frames;
//   - CR LF line ends read the same as LF;
//   - whatever follows a Ctrl-Z byte changes nothing;
//   - every declared pointer has exactly one stub and one definition.
//
// Input layout: byte 0 is L. L == 0: no extspec.txt; otherwise extspec.txt
// holds the next L - 1 bytes. The rest is standard input.
//
// The files live in memory. The target is linked with -Wl,--wrap=fopen and
// -Wl,--wrap=open (and writev, fstat, ftruncate, close): the wanted list's
// fopen comes to __wrap_fopen, which serves it as a memory stream, and the
// driver's open of each output to __wrap_open, which hands out a descriptor
// of a memory file kept from one run to the next; standard input is a memory
// stream too. On disk, file creation and removal took most of the time.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "driver.h"
#include "generated_file_checks.h"
#include "program_state.h"
#include "scanner_input.h"
#include FUZZ_PROFILE_HEADER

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

const VariantProfile& profile = FUZZ_PROFILE;

struct Inputs {
    std::optional<std::string_view> wantedList;
    std::string_view standardInput;
};

struct Outputs {
    int status = -1;
    std::string header;
    std::string source;
};

bool operator==(const Outputs& a, const Outputs& b)
{
    return a.status == b.status && a.header == b.header && a.source == b.source;
}

// What __wrap_fopen serves during the run in progress; null between runs.
const Inputs* currentInputs = nullptr;

std::FILE* realStandardError = nullptr;  // stderr is quietened; the report still goes here

[[noreturn]] void broken(const char* property)
{
    std::fprintf(realStandardError, "\n*** property broken: %s\n", property);
    std::abort();
}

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
    if (writing && path == profile.headerFileName)
        return openOutput(Role::Header);
    if (writing && path == profile.sourceFileName)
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

// A run as the program makes it, from the initial program state. The state
// is put back afterwards too, so that a run frees what it allocated and
// libFuzzer's malloc and free counts only part on a real leak.
void run(const Inputs& inputs, Outputs& outputs)
{
    outputs.header.clear();  // a file the run does not write stays empty
    outputs.source.clear();
    resetProgramState();
    std::FILE* const realStandardInput = stdin;
    stdin = readStream(inputs.standardInput, Role::StandardInput);
    resetScanner();  // takes the standard input stream
    currentInputs = &inputs;
    outputs.status = runGenerator(profile, scanHeader);
    currentInputs = nullptr;
    readBack(Role::Header, outputs.header);
    readBack(Role::Source, outputs.source);
    std::fclose(stdin);
    stdin = realStandardInput;
    resetScanner();
    resetProgramState();
}

// text with a CR put before every LF that has none, in out.
const std::string& withCrLf(std::string_view text, std::string& out)
{
    out.clear();
    std::size_t from = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) {
        out.append(text, from, lf - from);
        if (lf == 0 || text[lf - 1] != '\r')
            out += '\r';
        from = lf;
    }
    return out.append(text, from);
}

// text, a Ctrl-Z and trailer, in out.
const std::string& withTrailer(std::string_view text, std::string_view trailer, std::string& out)
{
    out.clear();
    return out.append(text).append(1, '\x1A').append(trailer);
}

// What text holds between the head parts and tail, which it is known to have.
std::string_view between(std::string_view text, std::initializer_list<std::string_view> head, std::string_view tail)
{
    std::size_t begin = 0;
    for (std::string_view part : head)
        begin += part.size();
    return text.substr(begin, text.size() - begin - tail.size());
}

Inputs split(const std::uint8_t* data, std::size_t size)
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

}  // namespace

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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The programs' warnings would flood the log; the sanitizers and libFuzzer
    // write to descriptor 2 directly and are still seen.
    // The quiet stream drops what it is given without a system call, where
    // /dev/null took a write for every buffer of warnings.
    realStandardError = stderr;
    cookie_io_functions_t dropAll{};
    dropAll.write = [](void*, const char*, std::size_t size) { return static_cast<ssize_t>(size); };
    if (std::FILE* quiet = ::fopencookie(nullptr, "w", dropAll))
        stderr = quiet;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from one input to the next, like the outputs' strings.
    static std::string changedList;
    static std::string changedInput;
    static Outputs plain;
    static Outputs changed;

    const Inputs inputs = split(data, size);
    run(inputs, plain);
    if (plain.status != 0)
        broken("exit status 0");
    if (!framesAreIntact(plain.header, plain.source, profile))
        broken("files start and end with their frames");
    // The frames were just found intact and hold no line that the pointer
    // check counts, so it reads the generated bodies only: on small inputs
    // the frames were most of its work.
    const VariantProfile& p = profile;
    const std::string_view headerBody = between(plain.header, {p.bannerText, p.separatorText, p.noticeText,
                                                               p.headerFrameOpen}, p.headerFrameClose);
    const std::string_view sourceBody = between(plain.source, {p.bannerText, p.separatorText, p.noticeText,
                                                               p.sourceFrameOpen}, p.sourceFrameClose);
    if (!everyPointerHasOneStubAndOneDefinition(headerBody, sourceBody, profile))
        broken("every declared pointer has one stub and one definition");

    Inputs crLf{std::nullopt, withCrLf(inputs.standardInput, changedInput)};
    if (inputs.wantedList)
        crLf.wantedList = withCrLf(*inputs.wantedList, changedList);
    run(crLf, changed);
    if (!(changed == plain))
        broken("CR LF line ends read as LF");

    // After a Ctrl-Z comes the whole fuzz input.
    const std::string_view trailer(reinterpret_cast<const char*>(data), size);
    Inputs trailed{std::nullopt, withTrailer(inputs.standardInput, trailer, changedInput)};
    if (inputs.wantedList)
        trailed.wantedList = withTrailer(*inputs.wantedList, trailer, changedList);
    run(trailed, changed);
    if (!(changed == plain))
        broken("nothing after Ctrl-Z counts");
    return 0;
}
