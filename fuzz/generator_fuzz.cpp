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
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "driver.h"
#include "generated_file_checks.h"
#include "program_state.h"
#include "scanner_input.h"
#include FUZZ_PROFILE_HEADER

namespace {

const VariantProfile& profile = FUZZ_PROFILE;

struct Inputs {
    std::optional<std::string> wantedList;
    std::string standardInput;
};

struct Outputs {
    int status;
    std::string header;
    std::string source;
    bool operator==(const Outputs& other) const
    {
        return status == other.status && header == other.header && source == other.source;
    }
};

int standardInputFile = -1;  // a memory file that stays on descriptor 0

void putFile(const char* name, const std::optional<std::string>& bytes)
{
    std::remove(name);
    if (!bytes)
        return;
    std::FILE* file = std::fopen(name, "wb");
    if (!file || std::fwrite(bytes->data(), 1, bytes->size(), file) != bytes->size() || std::fclose(file) != 0)
        std::abort();
}

std::string takeFile(std::string_view name)
{
    const std::string path(name);
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    std::remove(path.c_str());
    return bytes;
}

void setStandardInput(const std::string& bytes)
{
    if (::ftruncate(standardInputFile, 0) != 0 ||
        ::pwrite(standardInputFile, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    std::rewind(stdin);  // drops stdio's buffer and end flag, back to offset 0
}

// A run as the program makes it, from the initial program state.
Outputs run(const Inputs& inputs)
{
    resetProgramState();
    resetScanner();
    putFile("extspec.txt", inputs.wantedList);
    setStandardInput(inputs.standardInput);
    const int status = runGenerator(profile, scanHeader);
    return {status, takeFile(profile.headerFileName), takeFile(profile.sourceFileName)};
}

// Every LF that has no CR before it gets one.
std::string withCrLf(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::optional<std::string> map(const std::optional<std::string>& text, std::string (*change)(std::string_view))
{
    return text ? std::optional<std::string>(change(*text)) : std::nullopt;
}

std::string trailer;  // what is put after a Ctrl-Z: the whole fuzz input

std::string withTrailer(std::string_view text)
{
    return std::string(text) + '\x1A' + trailer;
}

[[noreturn]] void broken(const char* property)
{
    std::fprintf(stderr, "\n*** property broken: %s\n", property);
    std::abort();
}

Inputs split(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    if (size == 0)
        return {};
    std::size_t listLength = data[0] == 0 ? 0 : std::min<std::size_t>(data[0] - 1u, size - 1);
    Inputs inputs;
    if (data[0] != 0)
        inputs.wantedList = std::string(bytes + 1, listLength);
    inputs.standardInput.assign(bytes + 1 + listLength, size - 1 - listLength);
    return inputs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char directory[] = "/tmp/quorvi-fuzz-XXXXXX";
    if (!::mkdtemp(directory) || ::chdir(directory) != 0)
        std::abort();
    standardInputFile = ::memfd_create("standard-input", 0);
    if (standardInputFile < 0 || ::dup2(standardInputFile, 0) < 0)
        std::abort();
    // The programs' warnings would flood the log; the sanitizers and libFuzzer
    // write to descriptor 2 directly and are still seen.
    if (std::FILE* quiet = std::fopen("/dev/null", "w"))
        stderr = quiet;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Inputs inputs = split(data, size);
    const Outputs plain = run(inputs);
    if (plain.status != 0)
        broken("exit status 0");
    if (!framesAreIntact(plain.header, plain.source, profile))
        broken("files start and end with their frames");
    if (!everyPointerHasOneStubAndOneDefinition(plain.header, plain.source, profile))
        broken("every declared pointer has one stub and one definition");

    if (!(run({map(inputs.wantedList, withCrLf), withCrLf(inputs.standardInput)}) == plain))
        broken("CR LF line ends read as LF");

    trailer.assign(reinterpret_cast<const char*>(data), size);
    if (!(run({map(inputs.wantedList, withTrailer), withTrailer(inputs.standardInput)}) == plain))
        broken("nothing after Ctrl-Z counts");
    return 0;
}
