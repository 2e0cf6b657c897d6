// libFuzzer target: one whole run of a generator (wanted list and standard
// input in, both files out), built once per program. Besides the sanitizers'
// findings it aborts when a run breaks a property that holds for every input:
//   - the exit status is 0 and both files start and end with their frames;
//   - CR LF line ends read the same as LF;
//   - whatever follows a Ctrl-Z byte changes nothing;
//   - every declared pointer has exactly one stub and one definition.
// The input layout and the files in memory: generator_run.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "generated_file_checks.h"
#include "generator_run.h"
#include FUZZ_SCANNER_HEADER
#include FUZZ_PROFILE_HEADER

namespace {

const VariantProfile& profile = FUZZ_PROFILE;
const Scanner scanner = {FUZZ_SCANNER::scanHeader, FUZZ_SCANNER::resetScanner};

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quietenStandardError();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept from one input to the next, like the outputs' strings.
    static std::string changedList;
    static std::string changedInput;
    static Outputs plain;
    static Outputs changed;

    const Inputs inputs = splitFuzzInput(data, size);
    runInMemory(profile, scanner, inputs, plain);
    if (plain.status != 0)
        broken("exit status 0");
    if (!framesAreIntact(plain.header, plain.source, profile))
        broken("files start and end with their frames");
    // The frames were just found intact and hold no line that the pointer
    // check counts, so it reads the generated bodies only: on small inputs
    // the frames were most of its work.
    if (!everyPointerHasOneStubAndOneDefinition(headerBody(plain.header, profile), sourceBody(plain.source, profile),
                                                profile))
        broken("every declared pointer has one stub and one definition");

    Inputs crLf{std::nullopt, withCrLf(inputs.standardInput, changedInput)};
    if (inputs.wantedList)
        crLf.wantedList = withCrLf(*inputs.wantedList, changedList);
    runInMemory(profile, scanner, crLf, changed);
    if (!(changed == plain))
        broken("CR LF line ends read as LF");

    // After a Ctrl-Z comes the whole fuzz input.
    const std::string_view trailer(reinterpret_cast<const char*>(data), size);
    Inputs trailed{std::nullopt, withTrailer(inputs.standardInput, trailer, changedInput)};
    if (inputs.wantedList)
        trailed.wantedList = withTrailer(*inputs.wantedList, trailer, changedList);
    runInMemory(profile, scanner, trailed, changed);
    if (!(changed == plain))
        broken("nothing after Ctrl-Z counts");
    return 0;
}
