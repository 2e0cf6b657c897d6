#include "block_collector.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "block_emitter.h"
#include "input_warnings.h"
#include "program_state.h"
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

}  // namespace

void beginBlock(std::string_view match, const VariantProfile& profile)
{
    constexpr std::size_t kDirectiveLength = 8;  // "#ifndef "
    std::string_view rest = match.substr(kDirectiveLength);
    std::string_view name = rest.substr(0, rest.find('\n'));
    if (PrototypeSectionOpen && GeneratedLayoutSign.empty())
        GeneratedLayoutSign = std::string(name) + " begins before " + CurrentExtension + " is closed by a bare #endif";
    CurrentExtension.assign(name);
    if (isWanted()) {
        markFound();
        profile.emitter->beginBlock(CurrentExtension);
    }
}

void openPrototypes(const ScannerPort& port)
{
    if (isWanted()) {
        port.push(Section::Prototypes);
        PrototypeSectionOpen = true;
    }
}

void capturePrototype(const ScannerPort& port, const VariantProfile& profile)
{
    FunctionRecord record;
    if (!readUntil(port, profile.returnTextStop, record.returnText))
        return;
    // The stop character belongs to the return text: a blank between two
    // words, or the first letter of the calling convention.
    record.returnText += profile.returnTextStop;
    if (profile.conventionWord && !readUntil(port, ' ', record.returnText))
        return;
    if (!readUntil(port, ' ', record.name))
        return;
    if (record.name.size() < profile.namePrefixLength) {
        // Too short to name a stub: the flush skips it. The warning names it
        // as the rest of the line writes it.
        std::string rest;
        if (!readUntil(port, ';', rest))
            return;
        warnNameTooShort(record, rest, profile);
    } else if (!skipPast(port, ';')) {
        return;
    }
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
    // In the generated layout the typedefs come before the prototype section.
    if (TypedefCursor == 0 && GeneratedLayoutSign.empty())
        GeneratedLayoutSign = "no typedef follows the prototype section of " + CurrentExtension;
    for (const FunctionRecord& record : PendingFunctions) {
        // A short name was reported when it was captured.
        if (record.name.size() >= profile.namePrefixLength)
            profile.emitter->addEntryPoint(record, profile);
    }
    PendingFunctions.clear();
    TypedefCursor = -1;
    PrototypeSectionOpen = false;
    port.pop();
}
