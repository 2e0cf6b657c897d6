// A generator under hostile input: stray bytes everywhere, very long lines,
// huge lists, the end of input anywhere. Whatever the input, a run ends with
// status 0 and both files framed; a malformed stretch never stops the scan,
// so a well-formed block after it still comes out. Built into each variant's
// tests with GOLDEN_PROGRAM, GOLDEN_PROFILE, GOLDEN_PROFILE_HEADER and the
// program's header words: HARDENING_BLOCK_PREFIX ("GL_"), HARDENING_SECTION_MACRO
// (the macro of the prototype section line), HARDENING_PROTOTYPE_LEAD (the
// prototype text before the name) and HARDENING_NAME_PREFIX ("gl"). A probe
// generator's profile makes the checks read its companion instead of a loader.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generated_file_checks.h"
#include "loader_proof.h"
#include "probe_text.h"
#include "probe_texts.h"
#include "program_run.h"
#include "text_difference.h"
#include GOLDEN_PROFILE_HEADER

namespace {

const VariantProfile& profile = GOLDEN_PROFILE;
const std::string kSection = "#ifdef " HARDENING_SECTION_MACRO "\n";
const std::string kSectionEnd = "#endif\n";

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string blockStart(const std::string& name)
{
    return "#ifndef " HARDENING_BLOCK_PREFIX + name + "\n#define " HARDENING_BLOCK_PREFIX + name + " 1\n";
}

std::string prototype(const std::string& function)
{
    return HARDENING_PROTOTYPE_LEAD HARDENING_NAME_PREFIX + function + " (int);\n";
}

std::string typedefLine(const std::string& function, const std::string& parameters = "(int value)")
{
    return "typedef void (X * PFN" + upper(HARDENING_NAME_PREFIX + function) + "PROC) " + parameters + ";\n";
}

// A well-formed block <prefix><name> with one entry point <name prefix><function>.
std::string block(const std::string& name, const std::string& function)
{
    return blockStart(name) + kSection + prototype(function) + kSectionEnd + typedefLine(function) + "#endif\n";
}

std::string declaration(const std::string& function)
{
    const std::string name = HARDENING_NAME_PREFIX + function;
    return "extern PFN" + upper(name) + "PROC " + name + ";\n";
}

const std::string kLastBlock = block("Last", "Last");

ProgramRun generate(std::string header, std::optional<std::string> wantedList = std::nullopt)
{
    return runProgram(GOLDEN_PROGRAM, {std::move(header), std::move(wantedList), ""}, profile);
}

ProbeNames probeNames()
{
    return {std::string(profile.probe->lowerPrefix), std::string(profile.probe->upperPrefix)};
}

ProbeText companionOf(const ProgramRun& run)
{
    return readProbe(declarationsOf(run, profile), definitionsOf(run, profile), probeNames());
}

// The header of quorvi's own form (the profile's pointerPrefix) in the
// generators' words: each "#define <name> <prefix><name>" as "extern
// PFN<NAME>PROC <name>;", the pointers' own declarations left out, the block
// comments kept.
std::string asGeneratorsDeclarations(const std::string& ownForm)
{
    const std::string prefix(profile.pointerPrefix);
    std::string text;
    for (const std::string& line : linesOf(ownForm)) {
        if (line.rfind("/* ", 0) == 0 || line.empty()) {
            text += line + "\n";
            continue;
        }
        if (line.rfind("#define ", 0) != 0)
            continue;
        const std::string name = line.substr(8, line.find(' ', 8) - 8);
        if (line == "#define " + name + " " + prefix + name)
            text += "extern PFN" + upper(name) + "PROC " + name + ";\n";
    }
    return text;
}

// The header's blocks and pointers in a loader header's words, whichever
// program wrote it: a companion's pointer set is read back and spelled so.
std::string declarationsIn(const ProgramRun& run)
{
    if (profile.probe)
        return pointerSetAsDeclarations(companionOf(run), probeNames());
    const std::string declarations = declarationsOf(run, profile);
    return profile.pointerPrefix.empty() ? declarations : asGeneratorsDeclarations(declarations);
}

// The name of the stub the source holds for an entry point: the loader's lazy
// stub, or the companion's missing stub.
std::string stubName(const std::string& function)
{
    if (profile.probe)
        return std::string(profile.probe->lowerPrefix) + "missing_" HARDENING_NAME_PREFIX + function;
    if (!profile.pointerPrefix.empty())
        return std::string(profile.pointerPrefix) + "init_" HARDENING_NAME_PREFIX + function;
    return "Init" + function;
}

// How the stub of a one-parameter entry point uses its parameter: the
// loader's forwards it, the companion's casts it to void.
std::string onlyParameterUse(const std::string& function, const std::string& parameter)
{
    if (profile.probe)
        return "\t(void)" + parameter + ";\n";
    return std::string(profile.pointerPrefix) + HARDENING_NAME_PREFIX + function + "(" + parameter + ");\n}";
}

// How a stub uses its last parameter of several.
std::string lastParameterUse(const std::string& parameter)
{
    return profile.probe ? "\t(void)" + parameter + ";\n" : ", " + parameter + ");\n}";
}

void expectAStubForEveryPointer(const ProgramRun& run, const std::string& what)
{
    if (!profile.probe) {
        EXPECT_TRUE(everyPointerHasOneStubAndOneDefinition(*run.header, *run.source, profile)) << what;
        return;
    }
    const std::vector<std::string> differences = companionDifferences(companionOf(run), probeNames());
    EXPECT_TRUE(differences.empty()) << what << ": " << firstDifferences(differences);
}

// Status 0, both files framed, each well-formed declaration backed by a stub
// and a definition.
void expectSoundRun(const ProgramRun& run, const std::string& what)
{
    EXPECT_EQ(run.status, 0) << what << "\n" << run.errors.substr(0, 2000);
    ASSERT_TRUE(run.header && run.source) << what;
    EXPECT_TRUE(framesAreIntact(*run.header, *run.source, profile)) << what;
    expectAStubForEveryPointer(run, what);
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string allHighBytes()
{
    std::string bytes;
    for (int c = 0x80; c <= 0xFF; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

// The places of a block where text can be put: before it, between its lines
// in each section, and inside each capture.
struct Place {
    const char* what;
    std::string before;  // the block up to the place
    std::string after;   // the rest of the block
};

std::vector<Place> placesInABlock()
{
    const std::string start = blockStart("Odd");
    const std::string lead = HARDENING_PROTOTYPE_LEAD;
    const std::string typedefHead = "typedef void (X * PFN" + upper(HARDENING_NAME_PREFIX "Odd") + "PROC) (int ";
    return {
        {"outside any block", "", start + kSection + prototype("Odd") + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"block, before its prototype section", start, kSection + prototype("Odd") + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"prototype section", start + kSection, prototype("Odd") + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"prototype return text", start + kSection + lead.substr(0, lead.size() - 1),
         lead.substr(lead.size() - 1) + HARDENING_NAME_PREFIX "Odd (int);\n" + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"prototype name", start + kSection + lead + HARDENING_NAME_PREFIX "Od",
         "d (int);\n" + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"prototype parameters", start + kSection + lead + HARDENING_NAME_PREFIX "Odd (",
         "int);\n" + kSectionEnd + typedefLine("Odd") + "#endif\n"},
        {"typedef section", start + kSection + prototype("Odd") + kSectionEnd, typedefLine("Odd") + "#endif\n"},
        {"typedef parameter list", start + kSection + prototype("Odd") + kSectionEnd + typedefHead,
         "value);\n#endif\n"},
    };
}

TEST(BadInput, StrayBytesAnywhereKeepTheScanGoing)
{
    const std::string payloads[] = {
        std::string("\0\xFF", 2),  // flex's full fast tables (-CF) read past their end on these two
        std::string(16, '\0'),
        allHighBytes(),
        std::string("\xFF\0\x80\0\x1B\x7F\0", 7),
    };
    for (const Place& place : placesInABlock()) {
        for (const std::string& payload : payloads) {
            const std::string what = std::string(place.what) + ", payload of " + std::to_string(payload.size());
            const ProgramRun run = generate(place.before + payload + place.after + kLastBlock);
            expectSoundRun(run, what);
            EXPECT_TRUE(endsWith(declarationsIn(run), declaration("Last")))
                << what;
        }
    }
}

TEST(BadInput, LinesOfAHundredThousandCharacters)
{
    const std::string longText(100000, 'x');
    for (const Place& place : placesInABlock()) {
        const ProgramRun run = generate(place.before + longText + place.after + kLastBlock);
        expectSoundRun(run, place.what);
        EXPECT_TRUE(endsWith(declarationsIn(run), declaration("Last")))
            << place.what;
    }
    // A long text inside a capture is kept whole.
    const ProgramRun longName = generate(blockStart("Long") + kSection + prototype("Long" + longText) + kSectionEnd +
                                         typedefLine("Long" + longText, "(int " + longText + ")") + "#endif\n");
    expectSoundRun(longName, "long name and parameter");
    EXPECT_TRUE(sameText(declarationsIn(longName),
                         "\n/* " HARDENING_BLOCK_PREFIX "Long */\n" + declaration("Long" + longText)));
    EXPECT_NE(longName.source.value_or("").find(onlyParameterUse("Long" + longText, longText)), std::string::npos);
}

TEST(BadInput, EndOfInputAnywhereInABlockDropsItsPendingEntries)
{
    const std::string whole = block("Cut", "Cut");
    const std::size_t startLength = blockStart("Cut").size();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const ProgramRun run = generate(whole.substr(0, cut));
        const std::string what = "input cut after " + std::to_string(cut) + " bytes";
        expectSoundRun(run, what);
        EXPECT_EQ(declarationsIn(run), cut < startLength ? "" : "\n/* " HARDENING_BLOCK_PREFIX "Cut */\n")
            << what;
    }
    EXPECT_EQ(declarationsIn(generate(whole)), "\n/* " HARDENING_BLOCK_PREFIX "Cut */\n" + declaration("Cut"));
}

// The captures read on past the end of the scanner's buffer, where it is
// refilled. Blocks of one length after a pad of every length below it put each
// refill of a long header on every byte of a block in turn.
TEST(BadInput, ARefillOfTheScannerBufferOnAnyByteOfABlock)
{
    const std::string lead = HARDENING_PROTOTYPE_LEAD;
    // GLX's return text keeps the blank its capture stops at (no calling
    // convention follows), so its stubs read "static void  <name>".
    const std::string returnText = lead.substr(lead.find(' ') + 1, lead.size() - lead.find(' ') - 2) +
                                   (profile.conventionWord ? "" : " ");
    std::string blocks;
    std::string declarations;
    std::vector<std::string> stubHeads;
    std::vector<std::string> calls;
    for (int i = 100; i < 500; ++i) {  // 400 blocks of one length, over 60 KB
        const std::string n = std::to_string(i);
        blocks += blockStart("R" + n) + kSection + prototype("R" + n) + kSectionEnd +
                  typedefLine("R" + n, "(int v" + n + ")") + "#endif\n";
        declarations += "\n/* " HARDENING_BLOCK_PREFIX "R" + n + " */\n" + declaration("R" + n);
        stubHeads.push_back("static " + returnText + " " + stubName("R" + n) + "(int v" + n + ")\n{");
        calls.push_back(onlyParameterUse("R" + n, "v" + n));
    }
    const std::size_t blockLength = blocks.size() / stubHeads.size();
    for (std::size_t pad = 0; pad < blockLength; ++pad) {
        const ProgramRun run = generate("/*" + std::string(pad, '-') + "*/\n" + blocks);
        const std::string what = "after a pad of " + std::to_string(pad);
        ASSERT_EQ(run.status, 0) << what;
        EXPECT_EQ(declarationsIn(run), declarations) << what;
        const std::string& source = run.source.value_or("");
        for (std::size_t i = 0; i < stubHeads.size(); ++i) {
            if (source.find(stubHeads[i]) == std::string::npos || source.find(calls[i]) == std::string::npos) {
                ADD_FAILURE() << what << ": the stub of block " << i << " differs, expected\n" << stubHeads[i]
                              << "\n...\n" << calls[i];
                break;
            }
        }
    }
}

TEST(BadInput, TenMegabyteTypedefParameterList)
{
    std::string parameters = "(int p0";
    for (int i = 1; parameters.size() < 10'000'000; ++i)
        parameters += ", int p" + std::to_string(i);
    parameters += ")";
    const ProgramRun run = generate(blockStart("Wide") + kSection + prototype("Wide") + kSectionEnd +
                                    typedefLine("Wide", parameters) + "#endif\n" + kLastBlock);
    expectSoundRun(run, "10 MB parameter list");
    const std::string& source = run.source.value_or("");
    EXPECT_NE(source.find(" " + stubName("Wide") + parameters + "\n"), std::string::npos);
    const std::size_t lastComma = parameters.rfind(", ");
    const std::string lastName = parameters.substr(lastComma + 6, parameters.size() - lastComma - 7);
    EXPECT_NE(source.find(lastParameterUse(lastName)), std::string::npos)
        << "the forwarding call ends with the last parameter name";
}

TEST(BadInput, AMillionWantedNames)
{
    std::string wanted;
    for (int i = 0; i < 1'000'000; ++i)
        wanted += HARDENING_BLOCK_PREFIX "absent_" + std::to_string(i) + "\n";
    wanted += HARDENING_BLOCK_PREFIX "Last\n";
    std::string header;
    for (int i = 0; i < 2000; ++i)
        header += block("skipped_" + std::to_string(i), "Skipped" + std::to_string(i));
    const ProgramRun run = generate(header + kLastBlock, wanted);
    expectSoundRun(run, "a million names");
    EXPECT_EQ(declarationsIn(run), "\n/* " HARDENING_BLOCK_PREFIX "Last */\n" + declaration("Last"));
}

TEST(BadInput, AHundredThousandNestedPrototypeSections)
{
    std::string sections;
    for (int i = 0; i < 100'000; ++i)
        sections += kSection;
    const ProgramRun run = generate(blockStart("Deep") + sections + prototype("Deep") + kSectionEnd +
                                    typedefLine("Deep") + "#endif\n" + kLastBlock);
    expectSoundRun(run, "nested sections");
    EXPECT_EQ(declarationsIn(run), "\n/* " HARDENING_BLOCK_PREFIX "Deep */\n" + declaration("Deep") +
                                                "\n/* " HARDENING_BLOCK_PREFIX "Last */\n" + declaration("Last"));
}

TEST(BadInput, AHundredThousandPrototypesAndTenTypedefs)
{
    std::string prototypes;
    std::string typedefs;
    std::string declarations = "\n/* " HARDENING_BLOCK_PREFIX "Many */\n";
    for (int i = 0; i < 100'000; ++i) {
        prototypes += prototype("F" + std::to_string(i));
        declarations += declaration("F" + std::to_string(i));
        if (i < 10)
            typedefs += typedefLine("F" + std::to_string(i));
    }
    const ProgramRun run = generate(blockStart("Many") + kSection + prototypes + kSectionEnd + typedefs + "#endif\n");
    expectSoundRun(run, "many prototypes");
    EXPECT_TRUE(sameText(declarationsIn(run), declarations));
    const std::string& source = run.source.value_or("");
    EXPECT_NE(source.find(" " + stubName("F9") + "(int value)\n"), std::string::npos);
    EXPECT_NE(source.find(" " + stubName("F10") + "\n{"), std::string::npos) << "an entry point without a typedef has no parameters";
}

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

double childrenSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of a run, the least of tries runs: other work on the
// machine only ever adds to it.
double leastRunSeconds(const std::string& header, int tries, const std::string& what)
{
    double least = 1e9;
    for (int i = 0; i < tries; ++i) {
        const double before = childrenSeconds();
        const ProgramRun run = generate(header);
        least = std::min(least, childrenSeconds() - before);
        expectSoundRun(run, what);
    }
    return least;
}

const std::string kSlowSection = blockStart("Slow") + kSection;

// Bad lines on which a rule that matches up to the end of its line can begin
// at every few bytes without ever matching, or only at the end, so that a
// scanner which looks ahead to the line's end from each place takes time
// growing as the square of the line (and as the cube where NUL bytes make
// flex rescan the match so far). Each input four times the size must take
// about four times as long at most; twice that is allowed for the noise of
// a loaded machine, against 16 times (64 for the cube) when the fault is
// back. Processor time of the runs, not wall-clock time; the smaller size
// is chosen so that the faulty scanner's run is well above a process start.
TEST(BadInput, ScanTimeGrowsLinearlyWithABadLine)
{
    struct Shape {
        const char* what;
        std::string (*input)(int times);
        int times;  // the smaller size
    };
    const Shape shapes[] = {
        {"\"#endif x\" repeated in a prototype section, no final line feed",
         [](int n) { return kSlowSection + repeated("#endif x", n); }, 2000},
        {"\"typedef \" repeated on a line of the typedef section",
         [](int n) { return kSlowSection + kSectionEnd + repeated("typedef ", n) + "\n#endif\n"; }, 2000},
        {"\"#endif \", NUL bytes and a line feed in a prototype section",
         [](int n) { return kSlowSection + "#endif " + std::string(static_cast<std::size_t>(n), '\0') + "\n"; }, 8000},
        {"\"#endif\" and a NUL repeated in a prototype section, no final line feed",
         [](int n) { return kSlowSection + repeated(std::string("#endif\0", 7), n); }, 300},
    };
    constexpr int kSizeRatio = 4;
    constexpr double kAllowedRatio = 2.0 * kSizeRatio;
    for (const Shape& shape : shapes) {
        const double small = leastRunSeconds(shape.input(shape.times), 3, shape.what);
        // A run within the bound ends the tries: noise cannot make one faster.
        double large = 1e9;
        for (int i = 0; i < 3 && large > kAllowedRatio * small; ++i)
            large = std::min(large, leastRunSeconds(shape.input(kSizeRatio * shape.times), 1, shape.what));
        EXPECT_LE(large, kAllowedRatio * small)
            << shape.what << ": " << shape.times << " and " << kSizeRatio * shape.times << " times took " << small
            << " s and " << large << " s";
    }
}

}  // namespace
