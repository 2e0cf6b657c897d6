#include "quorvi_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "arguments.h"
#include "block_offers.h"
#include "converted_header.h"
#include "declared_functions.h"
#include "generation.h"
#include "header_kind.h"
#include "message_text.h"
#include "name_selection.h"
#include "output_replacement.h"
#include "registry.h"
#include "shared_offers.h"
#include "whole_text.h"
#include "work_folder.h"

#ifndef QUORVI_VERSION
#define QUORVI_VERSION "unknown"
#endif

namespace {

void report(const std::string& message)
{
    std::fputs(("quorvi: " + printable(message) + "\n").c_str(), stderr);
}

void warn(const std::string& message)
{
    report("warning: " + message);
}

bool readText(const std::string& path, WholeText& text)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    bool ok = file != nullptr && readWholeText(file, text);
    int error = errno;
    if (file)
        std::fclose(file);
    if (!ok)
        report("cannot read " + path + ": " + std::strerror(error));
    return ok;
}

bool writeStandardOutput(const std::string& text)
{
    bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    ok = std::fflush(stdout) == 0 && ok;
    if (!ok)
        report(std::string("cannot write standard output: ") + std::strerror(errno));
    return ok;
}

// Every name given on the command line and in the extensions file.
bool readWanted(const Request& request, Wanted& wanted)
{
    wanted.names = request.names;
    wanted.version = request.version;
    wanted.warnUnknown = request.warnUnknown;
    wanted.probe = request.probe;
    wanted.coreProfile = request.coreProfile;
    if (!request.extensionsFile)
        return true;
    WholeText text;
    if (!readText(*request.extensionsFile, text))
        return false;
    const std::string_view blanks = " \t\n\v\f\r";
    std::string_view rest = text.view();
    while (!rest.empty()) {
        std::size_t begin = rest.find_first_not_of(blanks);
        if (begin == std::string_view::npos)
            break;
        // "#" starts a comment, up to the end of its line.
        if (rest[begin] == '#') {
            const std::size_t lineEnd = rest.find('\n', begin);
            rest.remove_prefix(lineEnd == std::string_view::npos ? rest.size() : lineEnd);
            continue;
        }
        std::size_t end = std::min(rest.find_first_of(blanks, begin), rest.size());
        wanted.names.emplace_back(rest.substr(begin, end - begin));
        rest.remove_prefix(end);
    }
    return true;
}

std::vector<std::string> outputFiles(const Variant& variant, bool probe)
{
    std::vector<std::string> files = {std::string(variant.loader.profile->headerFileName),
                                      std::string(variant.loader.profile->sourceFileName)};
    if (probe) {
        files.emplace_back(variant.probe.profile->headerFileName);
        files.emplace_back(variant.probe.profile->sourceFileName);
    }
    return files;
}

// A folder where an output goes cannot be replaced by a rename: refused
// before anything is written.
bool outputsAreFiles(const std::string& dir, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        if (isFolder(joinPath(dir, file))) {
            report("cannot write " + joinPath(dir, file) + ": it is a folder");
            return false;
        }
    }
    return true;
}

// Moves each made file over its target where its bytes changed.
bool replaceOutputs(const std::string& dir, const std::string& work, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        std::string error;
        if (replaceIfChanged(joinPath(work, file), joinPath(dir, file), error) == Replacement::Failed) {
            report("cannot write " + joinPath(dir, file) + ": " + error);
            return false;
        }
    }
    return true;
}

// Generates in a work folder inside the output folder and moves the results out.
int writeLoader(const Request& request, const Variant& variant, const GeneratorTexts& texts,
                const std::vector<std::string>& names)
{
    const std::vector<std::string> files = outputFiles(variant, request.probe);
    std::vector<std::string> madeFolders;
    std::string error;
    std::string work;
    if (!makeFolders(request.outputDir, madeFolders, error) || !makeWorkFolder(request.outputDir, work, error)) {
        report("cannot write to " + request.outputDir + ": " + error);
        removeFolders(madeFolders);
        return kCannotWrite;
    }
    std::vector<GeneratorRun> runs = {{request.classicNames ? variant.loader : variant.prefixedLoader, &texts.loader}};
    if (request.probe)
        runs.push_back({request.classicNames ? variant.probe : variant.prefixedProbe, &texts.probe});
    bool ok = generateIn(work, names, runs, error);
    if (!ok && !error.empty())
        report(error);
    ok = ok && replaceOutputs(request.outputDir, work, files);
    std::vector<std::string> workFiles = files;
    workFiles.insert(workFiles.end(), {kWantedListFile, kClassicHeaderFile});
    removeWorkFolder(work, workFiles);
    if (!ok)
        removeFolders(madeFolders);
    return ok ? kDone : kCannotWrite;
}

// Every header, read whole, with its name.
bool readHeaders(const Request& request, std::vector<WholeText>& texts, std::vector<NamedText>& headers)
{
    texts.resize(request.headers.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!readText(request.headers[i], texts[i]))
            return false;
        headers.push_back({request.headers[i], texts[i].view()});
    }
    return true;
}

// The registry that --registry names, else the built-in one; null, having
// said why, when the file cannot be read as one.
const Registry* registryFor(const Request& request, Registry& fromFile)
{
    if (!request.registryFile)
        return &builtInRegistry();
    WholeText text;
    if (!readText(*request.registryFile, text))
        return nullptr;
    std::string error;
    if (!readRegistryXml(text.view(), fromFile, error)) {
        report("cannot read " + *request.registryFile + " as the registry's gl.xml: " + error);
        return nullptr;
    }
    return &fromFile;
}

// Whether the registry can change the loader: it gives wanted extensions
// functions the header lists elsewhere, and takes from every block what
// the core profile removes. Versions gain nothing, and with every block
// wanted each function stands in its own block already, but for the
// companion, which hears of every block that offers it. Otherwise it is not
// read, and such a loader costs what it did without it.
bool asksRegistry(const Request& request, const Wanted& wanted)
{
    if (request.command == Command::Wgl || request.command == Command::Egl || request.command == Command::Glx)
        return false;
    const bool everyBlock = wanted.names.empty() && !wanted.version;
    return request.registryFile || !wanted.names.empty() || request.coreProfile || (request.probe && everyBlock);
}

// How the blocks of headers of dialect ask the registry; the registry is
// null for WGL, which gl.xml does not describe.
RegistryUse registryUse(const Request& request, const Dialect& dialect, const Registry* registry)
{
    RegistryUse use;
    if (!registryDescribes(dialect))
        return use;
    use.registry = registry;
    use.api = &dialect == &kEsDialect ? RegistryApi::Gles2 : RegistryApi::Gl;
    use.core = request.coreProfile && use.api == RegistryApi::Gl;
    if (request.version && use.core)
        use.coreVersion = versionNumber(*request.version);
    return use;
}

// The listing of each block and what a loader of it gets.
std::string listingOf(const ConvertedHeader& header)
{
    std::string listing;
    for (const HeaderBlock& block : header.blocks)
        listing += block.name + " " + std::to_string(block.entryPoints) + "\n";
    return listing;
}

int listHeaders(const Request& request)
{
    std::vector<WholeText> texts;
    std::vector<NamedText> headers;
    if (!readHeaders(request, texts, headers))
        return kCannotRead;
    ConvertedHeader header = convertForGeneration(headers, NameSet());
    // The registry does not describe WGL, whose headers are listed as they are.
    Registry fromFile;
    const Registry* registry = nullptr;
    if (registryDescribes(*header.dialect) && !(registry = registryFor(request, fromFile)))
        return kCannotRead;
    const RegistryUse use = registryUse(request, *header.dialect, registry);
    countOffers(header, use.registry ? offersOf(header, use) : sharedOffersOf(header));
    bool written = writeStandardOutput(listingOf(header));
    for (const std::string& warning : header.warnings)
        warn(warning);
    return written ? kDone : kCannotWrite;
}

const Variant& variantOf(Command command)
{
    if (command == Command::Gl)
        return kGlVariant;
    if (command == Command::Egl)
        return kEglVariant;
    if (command == Command::Glx)
        return kGlxVariant;
    return command == Command::Wgl ? kWglVariant : kEsVariant;
}

// The command line that lists the headers' blocks, for messages.
std::string listCommand(const Request& request)
{
    std::string command = "quorvi list";
    for (const std::string& header : request.headers)
        command += " " + header;
    return command;
}

int makeLoader(const Request& request)
{
    const Variant& variant = variantOf(request.command);
    NameSet skip;
    for (const std::string& path : request.skipFiles) {
        WholeText text;
        if (!readText(path, text))
            return kCannotRead;
        NameSet declared = functionsDeclaredIn(text.view());
        skip.insert(declared.begin(), declared.end());
    }
    std::vector<WholeText> texts;
    std::vector<NamedText> headers;
    Wanted wanted;
    if (!readHeaders(request, texts, headers) || !readWanted(request, wanted))
        return kCannotRead;
    Registry fromFile;
    const Registry* registry = nullptr;
    if (asksRegistry(request, wanted) && !(registry = registryFor(request, fromFile)))
        return kCannotRead;

    ConvertedHeader header = convertForGeneration(headers, skip);
    if (std::optional<std::string> reason = unusableHeaderReason(headers, header, variant, !skip.empty())) {
        report(*reason);
        return kDoesNotFit;
    }
    const RegistryUse use = registryUse(request, *variant.dialect, registry);
    const HeaderOffers offers = use.registry ? offersOf(header, use) : sharedOffersOf(header);
    countOffers(header, offers);
    Selection selection = selectBlocks(wanted, header, variant, headerNames(headers), use.registry);
    if (!selection.errors.empty()) {
        for (const std::string& error : selection.errors)
            report(error);
        if (selection.unknownNames)
            report("nothing written; '" + listCommand(request) +
                   "' prints the block names, --warn-unknown makes unknown names a warning");
        return kDoesNotFit;
    }
    for (const std::string& warning : header.warnings)
        warn(warning);
    for (const std::string& warning : selection.warnings)
        warn(warning);
    if (!outputsAreFiles(request.outputDir, outputFiles(variant, request.probe)))
        return kCannotWrite;
    return writeLoader(request, variant, generatorTexts(header, offers, selection.names, request.probe),
                       selection.names);
}

}  // namespace

int runQuorvi(const std::vector<std::string>& arguments)
{
    std::string problem;
    std::optional<Request> request = parseArguments(arguments, problem);
    if (!request) {
        report(problem);
        std::fputs(kQuorviUsage, stderr);
        return kUsage;
    }
    switch (request->command) {
    case Command::Help:
        return writeStandardOutput(std::string(kQuorviUsage) + "\n" + kQuorviHelp) ? kDone : kCannotWrite;
    case Command::Version:
        return writeStandardOutput(std::string("quorvi ") + QUORVI_VERSION + "\n") ? kDone : kCannotWrite;
    case Command::List:
        return listHeaders(*request);
    default:
        return makeLoader(*request);
    }
}
