#include "block_collector.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "program_state.h"
#include "stub_emitter.h"
#include "wanted_list.h"

namespace {

// Reads up to stop and appends what comes before it to text. False when the
// input ended first: the caller drops what it has read.
bool readUntil(const ScannerPort& port, char stop, std::string& text)
{
    return port.readPast(stop, &text);
}

bool skipPast(const ScannerPort& port, char stop)
{
    return port.readPast(stop, nullptr);
}

// Header text can hold anything; the warning must stay one printable line.
std::string printable(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

void warnNameTooShort(const FunctionRecord& record, const VariantProfile& profile)
{
    std::fprintf(stderr, "%.*s: warning: skipped entry point \"%s %s\" in %s: name shorter than %zu characters\n",
                 static_cast<int>(profile.programName.size()), profile.programName.data(),
                 printable(record.returnText).c_str(), printable(record.name).c_str(),
                 printable(CurrentExtension).c_str(), profile.namePrefixLength);
}

}  // namespace

void beginBlock(std::string_view match)
{
    constexpr std::size_t kDirectiveLength = 8;  // "#ifndef "
    std::string_view rest = match.substr(kDirectiveLength);
    CurrentExtension.assign(rest.substr(0, rest.find('\n')));
    if (isWanted()) {
        const std::string comment = "\n/* " + CurrentExtension + " */\n";
        StubText += comment;
        DeclarationText += comment;
        PointerText += comment;
    }
}

void openPrototypes(const ScannerPort& port)
{
    if (isWanted())
        port.push(Section::Prototypes);
}

void capturePrototype(const ScannerPort& port, const VariantProfile& profile)
{
    FunctionRecord record;
    if (!readUntil(port, profile.returnTextStop, record.returnText))
        return;
    // The stop character belongs to the return text: a blank between two
    // words, or the first letter of the calling convention.
    record.returnText += profile.returnTextStop;
    if (!readUntil(port, ' ', record.returnText) || !readUntil(port, ' ', record.name))
        return;
    if (!skipPast(port, ';'))
        return;
    port.next();  // normally the line feed that ends the prototype
    PendingFunctions.push_back(std::move(record));
}

void closePrototypes(const ScannerPort& port)
{
    port.pop();
    port.push(Section::Typedefs);
    TypedefCursor = 0;
}

void captureTypedef(const ScannerPort& port)
{
    std::string parameterText;
    if (!readUntil(port, ';', parameterText))
        return;
    port.next();
    // A typedef without a record to fill (more typedefs than prototypes, or
    // one after the block has been flushed) is dropped.
    if (TypedefCursor >= 0 && static_cast<std::size_t>(TypedefCursor) < PendingFunctions.size())
        PendingFunctions[static_cast<std::size_t>(TypedefCursor)].parameterText = std::move(parameterText);
    if (TypedefCursor < INT32_MAX)
        ++TypedefCursor;
}

void flushBlock(const ScannerPort& port, const VariantProfile& profile)
{
    for (const FunctionRecord& record : PendingFunctions) {
        if (record.name.size() < profile.namePrefixLength)
            warnNameTooShort(record, profile);
        else
            emitRecord(record, profile);
    }
    PendingFunctions.clear();
    TypedefCursor = -1;
    port.pop();
}
