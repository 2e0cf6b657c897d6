#include "quorvi_program.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "arguments.h"
#include "block_offers.h"
#include "converted_header.h"
#include "debug_token_names.h"
#include "declared_functions.h"
#include "generation.h"
#include "header_kind.h"
#include "interruption.h"
#include "message_text.h"
#include "name_selection.h"
#include "option_words.h"
#include "output_replacement.h"
#include "registry.h"
#include "shared_offers.h"
#include "whole_text.h"
#include "work_folder.h"

#ifndef QUORVI_VERSION
// Used when the build defines no version, so that the version command still has a word to print.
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
    // Text mode, so that on Windows a CR LF pair arrives as one newline.
    std::FILE* file = std::fopen(path.c_str(), "r");
    bool ok = file != nullptr && readWholeText(file, text);
    // Saved at once, because fclose may overwrite errno before the message is made.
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
    // The flush stands before ok so that it runs even after a short write. Text that still sat in
    // the buffer can fail here although fwrite took all of it.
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

// Bare file names, without a folder: writeLoader joins them to the work folder for the made files
// and to the output folder for the targets.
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

// Every name a work folder may hold: what generateIn writes there besides
// the outputs, and the outputs of every command, so that a stale folder of
// any of them can be taken away.
std::vector<std::string> workFileNames()
{
    std::vector<std::string> names = {kWantedListFile, kClassicHeaderFile};
    for (std::size_t i = 0; i < kVariantCount; ++i) {
        const Variant* variant = kVariants[i];
        for (const GeneratorEntry* run :
             {&variant->loader, &variant->probe, &variant->prefixedLoader, &variant->prefixedProbe}) {
            names.emplace_back(run->profile->headerFileName);
            names.emplace_back(run->profile->sourceFileName);
        }
    }
    return names;
}

std::vector<std::string> pathsIn(const std::string& dir, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(joinPath(dir, name));
    return paths;
}

// The companion that an earlier run with --probe wrote, which a run without
// it takes away, lest a stale one be built beside the new loader: known by
// the banner of either form. A file of that name that quorvi did not write
// is left alone.
std::vector<std::string> staleCompanion(const Request& request, const Variant& variant)
{
    std::vector<std::string> stale;
    if (request.probe)
        return stale;
    for (const std::string_view name : {variant.probe.profile->headerFileName, variant.probe.profile->sourceFileName}) {
        const std::string path = joinPath(request.outputDir, std::string(name));
        if (!isFile(path))
            continue;
        if (beginsWith(path, std::string(variant.probe.profile->bannerText)) ||
            beginsWith(path, std::string(variant.prefixedProbe.profile->bannerText)))
            stale.push_back(path);
        else
            warn("left " + path + " as it is: its first lines are not those of the companion quorvi writes, "
                 "and this run without --probe makes none; remove it if it is stale");
    }
    return stale;
}

std::string listed(const std::vector<std::string>& paths)
{
    std::string list;
    for (const std::string& path : paths)
        list += (list.empty() ? "" : " and ") + path;
    return list;
}

// Moves each made file over its target where its bytes changed and takes
// the stale companion away, all in one held stretch: an interrupt finds the
// old set or the new one, never a mix. A work folder outside the output
// folder, which refused it (refusal says why), can only find the set up to
// date, touching nothing.
bool placeOutputs(const Request& request, const Variant& variant, const std::string& work,
                  const std::vector<std::string>& files, const std::string& refusal)
{
    const std::string& dir = request.outputDir;
    const std::vector<std::string> stale = staleCompanion(request, variant);
    if (!refusal.empty()) {
        bool upToDate = stale.empty();
        for (const std::string& file : files)
            upToDate = upToDate && holdsSameBytes(joinPath(work, file), joinPath(dir, file));
        if (!upToDate)
            report("cannot write to " + dir + ": " + refusal + " (the new loader differs from the files there)");
        return upToDate;
    }
    bool ok = true;
    holdInterrupts();
    for (const std::string& file : files) {
        std::string error;
        if (replaceIfChanged(joinPath(work, file), joinPath(dir, file), error) == Replacement::Failed) {
            report("cannot write " + joinPath(dir, file) + ": " + error);
            ok = false;
            break;
        }
        interruptionPoint();
    }
    if (ok) {
        for (const std::string& path : stale)
            std::remove(path.c_str());
        keepMadeFolders();
    }
    releaseInterrupts();
    if (ok && !stale.empty())
        report("removed " + listed(stale) + ", the companion of an earlier run with --probe: this run has no --probe");
    return ok;
}

// Whether a folder's refusal of a new entry is one of its rights, not a fault.
bool refusesWrites(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// Makes the output folder, and the work folder in it (or, where the output
// folder refuses it, in the temporary folder: refusal says why); the undo
// list follows each step, so that an interrupt takes them away again.
bool makeFoldersFor(const Request& request, const std::string& home, std::vector<std::string>& madeFolders,
                    std::string& work, std::string& refusal)
{
    std::string error;
    holdInterrupts();
    bool ok = makeFolders(request.outputDir, madeFolders, error);
    setUndo(home, "", {}, madeFolders);
    releaseInterrupts();
    if (ok) {
        removeStaleWorkFolders(request.outputDir, workFileNames());
        interruptionPoint();
        holdInterrupts();
        ok = makeWorkFolder(request.outputDir, work, error);
        const int reason = errno;
        if (!ok && refusesWrites(reason)) {
            refusal = error;
            ok = makeWorkFolder(temporaryFolder(), work, error);
        }
        if (ok)
            setUndo(home, work, pathsIn(work, workFileNames()), madeFolders);
        releaseInterrupts();
    }
    if (!ok) {
        report("cannot write to " + request.outputDir + ": " + (refusal.empty() ? error : refusal));
        holdInterrupts();
        removeFolders(madeFolders);
        clearUndo();
        releaseInterrupts();
    }
    return ok;
}

// Generates in a work folder inside the output folder and moves the results out.
int writeLoader(const Request& request, const Variant& variant, const GeneratorTexts& texts,
                const std::vector<std::string>& names, const DebugNames* debug)
{
    const std::vector<std::string> files = outputFiles(variant, request.probe);
    std::vector<std::string> madeFolders;
    std::string home;
    std::string error;
    std::string work;
    std::string refusal;
    if (!currentFolder(home, error)) {
        report("cannot write to " + request.outputDir + ": the working folder: " + error);
        return kCannotWrite;
    }
    if (!makeFoldersFor(request, home, madeFolders, work, refusal))
        return kCannotWrite;
    interruptionPoint();
    std::vector<GeneratorRun> runs = {
        {request.classicNames ? variant.loader : variant.prefixedLoader, &texts.loader, debug}};
    if (request.probe)
        runs.push_back({request.classicNames ? variant.probe : variant.prefixedProbe, &texts.probe});
    bool ok = generateIn(work, names, runs, error);
    if (!ok && !error.empty())
        report(error);
    interruptionPoint();
    ok = ok && placeOutputs(request, variant, work, files, refusal);
    holdInterrupts();
    removeWorkFolder(work, workFileNames());
    if (!ok)
        removeFolders(madeFolders);
    clearUndo();
    releaseInterrupts();
    interruptionPoint();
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
    // What the command of the headers' kind refuses is refused here too.
    const Variant& variant = variantReading(*header.dialect);
    if (std::optional<std::string> reason = unusableHeaderReason(headers, header, variant, false)) {
        report(*reason);
        return kDoesNotFit;
    }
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
                   "' prints the block names, " + optionWord("--warn-unknown") + " makes unknown names a warning");
        return kDoesNotFit;
    }
    for (const std::string& warning : header.warnings)
        warn(warning);
    for (const std::string& warning : selection.warnings)
        warn(warning);
    if (!outputsAreFiles(request.outputDir, outputFiles(variant, request.probe)))
        return kCannotWrite;
    // The debug form's parameter groups: --registry's file, else the built-in table's.
    const Registry* groups = request.registryFile ? registry : request.debug ? &builtInParameterGroups() : nullptr;
    const DebugNames debug = request.debug ? debugNamesOf(headers, groups) : DebugNames();
    return writeLoader(request, variant, generatorTexts(header, offers, selection.names, request.probe),
                       selection.names, request.debug ? &debug : nullptr);
}

}  // namespace

int runQuorvi(const std::vector<std::string>& arguments)
{
    std::string problem;
    std::optional<Request> request = parseArguments(arguments, problem);
    if (!request) {
        report(problem);
        // A CMake user wrote keywords, not this command line.
        if (usedOptionWords() == OptionWords::CommandLine)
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
