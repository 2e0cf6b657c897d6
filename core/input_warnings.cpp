/*
 * Builds the warnings on standard error for input that the generator still accepts. Some functions
 * look only at how the program was started; the others read what the scan left in the shared
 * program state, so they give a true answer only once it has ended. Text taken from the header or
 * the name list goes through appendPrintable before it is printed. Single warnings leave through
 * warn, while the list of unfound names is gathered in a buffer of its own.
 */
#include "input_warnings.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <initializer_list>
#include <unordered_set>

#include "program_state.h"

namespace {

// The program name is a view that need not end in a zero byte, so its length is passed as the
// precision, which printf takes as an int. The text is an argument and not the format, so a
// percent sign in it prints as it stands.
void warn(const VariantProfile& profile, const std::string& text)
{
    std::fprintf(stderr, "%.*s: warning: %s\n", static_cast<int>(profile.programName.size()),
                 profile.programName.data(), text.c_str());
}

std::string str(std::string_view text)
{
    return std::string(text);
}

// substr cuts the count to what text holds, so a text shorter than start compares unequal instead
// of being read past its end. An empty start matches every text.
bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The entry point's name as the header writes it: the last word before the
// parameter list. The capture takes the third word, which for a return type
// of more words ("const GLubyte * APIENTRY glGetStringi (...)") is another.
std::string_view writtenName(std::string_view prototype)
{
    // Without a "(" find gives npos, and the whole prototype is the head. The result is a view
    // into the prototype, which the caller must keep alive.
    std::string_view head = prototype.substr(0, prototype.find('('));
    const std::string_view blanks = " \t\n";
    // Blanks before the "(" go first; otherwise the search for the last blank would stop at them
    // and leave an empty name.
    std::size_t end = head.find_last_not_of(blanks);
    if (end == std::string_view::npos)
        return {};
    head = head.substr(0, end + 1);
    std::size_t begin = head.find_last_of(blanks);
    return begin == std::string_view::npos ? head : head.substr(begin + 1);
}

// Printable ASCII but the backslash, which starts an escape.
bool isPlain(unsigned char c)
{
    return c >= 0x20 && c < 0x7F && c != '\\';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a wanted name that named no block most likely gets wrong, as
// " (hint; hint)" appended to out, or nothing. Built in place: the warning
// for each of a long list of wrong names made a dozen strings.
void appendHints(std::string& out, std::string_view name, const VariantProfile& profile)
{
    // The length at entry tells whether a hint has been added yet: the first one opens the
    // bracket, later ones follow a semicolon.
    const std::size_t start = out.size();
    auto add = [&out, start](std::initializer_list<std::string_view> parts) {
        out += out.size() == start ? " (" : "; ";
        for (std::string_view part : parts)
            out += part;
    };
    if (startsWith(name, kByteOrderMark)) {
        add({"the file begins with a UTF-8 byte-order mark, read as part of the name: save it without one"});
        // Only this local view loses the mark, so that the prefix tests below see the name behind
        // it and do not also report a missing prefix.
        name.remove_prefix(kByteOrderMark.size());
    }
    if (name.find(',') != std::string_view::npos)
        add({"names are separated by white space, not commas"});
    const bool otherPrefix = startsWith(name, profile.otherBlockNamePrefix);
    // A name that a hint places elsewhere (EGL: GL_ and WGL_ names) has its
    // prefix, only not this program's.
    bool placed = false;
    for (std::size_t i = 0; i < profile.nameHintCount; ++i)
        placed = placed || startsWith(name, profile.nameHints[i].lead);
    if (otherPrefix)
        add({profile.programName, " reads ", profile.blockNamePrefix, " blocks, ", profile.otherBlockNamePrefix,
             " names are for ", profile.otherProgramName});
    else if (!startsWith(name, profile.blockNamePrefix) && !placed)
        add({profile.programName, " reads ", profile.blockNamePrefix, " blocks: give the name with its prefix"});
    // Every matching lead adds its hint, so one name can collect several.
    for (std::size_t i = 0; i < profile.nameHintCount; ++i)
        if (startsWith(name, profile.nameHints[i].lead))
            add({profile.nameHints[i].hint});
    if (out.size() != start)
        out += ')';
}

}  // namespace

// Copies each run of plain bytes in one append and escapes the byte that ends it. For "a", tab,
// "b" it appends "a", then \x09 from the nibbles 0 and 9, then goes on at index 2 with "b".
void appendPrintable(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t plain = i;
        while (plain < text.size() && isPlain(static_cast<unsigned char>(text[plain])))
            ++plain;
        out.append(text, i, plain - i);
        if (plain == text.size())
            break;
        constexpr char kHexDigits[] = "0123456789ABCDEF";
        const unsigned char byte = static_cast<unsigned char>(text[plain]);
        const char escaped[] = {'\\', 'x', kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
        out.append(escaped, sizeof escaped);
        // Steps over the escaped byte, so the loop advances even when the plain run was empty.
        i = plain + 1;
    }
}

std::string generator_text::printable(std::string_view text)
{
    std::string out;
    appendPrintable(out, text);
    return out;
}

// With the record's name "*" and the rest "APIENTRY glGetStringi (GLenum name)", the written name
// is glGetStringi. It differs from the captured one, so the message shows how the line was split;
// where both agree, the name itself is too short.
void warnNameTooShort(const FunctionRecord& record, std::string_view rest, const VariantProfile& profile)
{
    // Must be a named string: written is a view into it and is used until the end.
    const std::string prototype = record.name + " " + str(rest);
    const std::string_view written = writtenName(prototype);
    const std::string lead = "skipped entry point " + printable(written.empty() ? record.name : written) + " in " +
                             printable(CurrentExtension) + ": ";
    const std::string shorter = "shorter than " + std::to_string(profile.namePrefixLength) + " characters";
    if (written.empty() || written == record.name)
        warn(profile, lead + "name " + shorter);
    else
        warn(profile, lead + "read as return type \"" + printable(record.returnText) + "\" and name \"" +
                          printable(record.name) + "\", which is " + shorter +
                          "; a header converted by quorvi-classic gives it");
}

void warnIgnoredArguments(const VariantProfile& profile, int argumentCount)
{
    if (argumentCount <= 0)
        return;
    const std::string program = str(profile.programName);
    warn(profile, "arguments are ignored: " + program + " reads the header from standard input and the wanted "
                  "names from extspec.txt, as in quorvi-classic " + str(profile.headerExample) + " | " + program +
                  "; quorvi --help shows the command that takes them as arguments");
}

void noteTerminalInput(const VariantProfile& profile)
{
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stdin)) != 0;
    const char* end = "Ctrl-Z and Enter";
#else
    const bool terminal = isatty(0) != 0;
    const char* end = "Ctrl-D";
#endif
    if (!terminal)
        return;
    const std::string program = str(profile.programName);
    // The temporary strings live until the end of this full expression, so their c_str pointers
    // hold during the call.
    std::fprintf(stderr, "%s: reading a %s-style header from the terminal, up to %s (to read a file: %s < %s)\n",
                 program.c_str(), str(profile.headerExample).c_str(), end, program.c_str(),
                 str(profile.headerExample).c_str());
}

void warnNoBlock(const VariantProfile& profile)
{
    // A name left here by the scan means that a block start was met.
    if (!CurrentExtension.empty())
        return;
    const std::string prefix = str(profile.blockNamePrefix);
    warn(profile, "the header holds no " + prefix + " block (the line pair #ifndef " + prefix + "NAME, #define " +
                      prefix + "NAME 1): " + str(profile.headerFileName) + " and " + str(profile.sourceFileName) +
                      " are written without entry points");
}

void warnGeneratedLayout(const VariantProfile& profile)
{
    if (GeneratedLayoutSign.empty())
        return;
    warn(profile, printable(GeneratedLayoutSign) + ": the header seems to be in the generated layout, which " +
                      str(profile.programName) + " cannot read; run it through quorvi-classic first: quorvi-classic " +
                      str(profile.headerExample) + " | " + str(profile.programName));
}

void warnUnfoundNames(const VariantProfile& profile)
{
    // Standard error is unbuffered: the lines go out in batches, so that a
    // list of a million wrong names costs a few dozen writes, not a million.
    constexpr std::size_t kBatch = 1 << 16;
    std::string batch;
    // Holds views of the strings in WantedList, which must not change while this loop runs.
    std::unordered_set<std::string_view> reported;
    // The sizes are unsigned: FoundNames must not hold more entries than WantedList, or the
    // difference wraps around to a huge reservation.
    reported.reserve(WantedList.size() - FoundNames.size());
    for (const std::string& name : WantedList) {
        // insert reports false for a name already in the set, so a repeated name is warned about
        // at its first place in the list only.
        if (FoundNames.count(name) != 0 || !reported.insert(name).second)
            continue;
        batch.append(profile.programName).append(": warning: extspec.txt: no block of the header is named ");
        appendPrintable(batch, name);
        appendHints(batch, name, profile);
        batch += '\n';
        // Tested after a whole line, so a batch may run past 65536 bytes but no line is split
        // between two fwrite calls.
        if (batch.size() >= kBatch) {
            std::fwrite(batch.data(), 1, batch.size(), stderr);
            batch.clear();
        }
    }
    std::fwrite(batch.data(), 1, batch.size(), stderr);
}
