/*
 * Reads a probe companion's header and source line by line into a ProbeText, then compares that
 * with what a loader's blocks and stubs call for. The readers match whole lines against fixed
 * shapes and keep a line they cannot place as unread or stray, so that the checks can report it.
 * The checks first turn the loader into an Expected, then each builds the list of items it wants
 * as strings and compares it with the list found, all adding to one DifferenceList. The self-check
 * of a companion builds a loader from the companion's own pointer set and goes through the same
 * checks.
 */
#include "probe_text.h"

#include <map>
#include <set>

#include "difference_list.h"
#include "program_run.h"

// The reader matches lines by their fixed words with plain string functions:
// std::regex recurses per character and runs out of stack on the 100 000
// characters of a line that hostile input gives.
namespace {

// The text between prefix and suffix when line is prefix, text, suffix.
bool between(const std::string& line, const std::string& prefix, const std::string& suffix, std::string& text)
{
    if (line.size() < prefix.size() + suffix.size() || line.compare(0, prefix.size(), prefix) != 0 ||
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    text = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    return true;
}

// Splits text at the first separator.
bool splitAt(const std::string& text, const std::string& separator, std::string& left, std::string& right)
{
    const std::size_t at = text.find(separator);
    if (at == std::string::npos)
        return false;
    // The order matters because tableRow passes one string as both text and right: left is cut
    // while text is whole, and right is overwritten last. left must therefore be a different
    // string from text.
    left = text.substr(0, at);
    right = text.substr(at + separator.size());
    return true;
}

// Empty text counts as blank too, so callers refuse a missing name with the same test.
bool hasBlank(const std::string& text)
{
    return text.empty() || text.find_first_of(" \t") != std::string::npos;
}

// "<prefix><name><suffix>" with a name of no blanks.
bool nameBetween(const std::string& line, const std::string& prefix, const std::string& suffix, std::string& name)
{
    // name may be overwritten even when the result is false. Callers that try several shapes in
    // turn rely on the next match setting it anew.
    return between(line, prefix, suffix, name) && !hasBlank(name);
}

// "<lead>target<separator>value<end>", neither with blanks.
bool assignmentIn(const std::string& line, const std::string& lead, const std::string& separator,
                  const std::string& end, Assignment& out)
{
    // Splits at the first separator, so "a = b = c;" gives the value "b = c", which is refused for
    // its blanks. On failure out may be partly filled.
    std::string inner;
    return between(line, lead, end, inner) && splitAt(inner, separator, out.target, out.value) &&
           !hasBlank(out.target) && !hasBlank(out.value);
}

bool blockComment(const std::string& line, const std::string& indent, std::string& block)
{
    // A comment of several words is no block heading, since the name may hold no blanks.
    return nameBetween(line, indent + "/* ", " */", block);
}

bool number(const std::string& text, int& value)
{
    // At most nine digits, so the largest value, 999999999, fits a 32-bit int and std::stoi cannot
    // throw. Signs and blanks are refused as well.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoi(text);
    return true;
}

// \t{"NAME", MAJOR, MINOR, &FLAG, LACK},
bool tableRow(const std::string& line, BlockRow& row)
{
    // Cuts the row from the left, with rest shrinking at each step: GL_VERSION_3_1", 3, 1, &F, L
    // gives the name GL_VERSION_3_1, then 3, then 1, and leaves "F, L" for the flag and lack. The
    // comma expressions at the end only store the two strings and yield true to keep the chain
    // going. On failure row may be half filled.
    std::string inner, major, minor, rest;
    Assignment ends;  // flag and lack
    return between(line, "\t{\"", "},", inner) && splitAt(inner, "\", ", row.name, rest) &&
           splitAt(rest, ", ", major, rest) && splitAt(rest, ", &", minor, rest) && number(major, row.major) &&
           number(minor, row.minor) && assignmentIn(rest, "", ", ", "", ends) && (row.flag = ends.target, true) &&
           (row.lack = ends.value, true);
}

// A stub's return text ends with its calling convention, the word after its
// last blank or star ("void *WINAPI"); its type is the text before.
std::string withoutCallingConvention(const std::string& returnText)
{
    // "int WINAPI" gives "int", and "void *WINAPI" gives "void *" because a star belongs to the
    // type. An empty convention must still leave its blank: "unsigned int " is cut at the trailing
    // one and keeps both words. A single word has no place to cut and gives an empty type.
    const std::size_t cut = returnText.find_last_of(" \t*");
    if (cut == std::string::npos)
        return "";
    return returnText.substr(0, returnText[cut] == '*' ? cut + 1 : cut);
}

// "static <return text> <lower>missing_<name>(<parameters>)"; the list is
// absent where the header gave the entry point no typedef.
bool missingStubHead(const std::string& line, const std::string& lower, MissingStub& stub)
{
    std::string returnText, rest;
    if (line.compare(0, 7, "static ") != 0 || !splitAt(line.substr(7), " " + lower + "missing_", returnText, rest))
        return false;
    // Without a "(" open is npos, and the substr below then takes all of rest as the name, leaving
    // the parameters empty.
    const std::size_t open = rest.find('(');
    stub.function = rest.substr(0, open);
    if (hasBlank(stub.function))
        return false;
    if (open != std::string::npos) {
        if (rest.back() != ')')
            return false;
        // Leaves out both parentheses: for "eglDropX(EGLDisplay dpy)" open is 8 and the size 24,
        // so 14 characters are taken, "EGLDisplay dpy". The test for a closing ")" above ensures
        // that the subtraction does not wrap.
        stub.parameters = parameterList(rest.substr(open + 1, rest.size() - open - 2));
    }
    stub.line = line;
    stub.returnType = canonicalType(withoutCallingConvention(returnText));
    return true;
}

// Reads lines[i] on until the function body's closing "}", handing each body
// line to take, which returns false for a line it cannot place. Returns the
// index of the "}".
template <typename Take>
std::size_t readBody(const std::vector<std::string>& lines, std::size_t i, std::vector<std::string>& stray,
                     Take take)
{
    // Only a "}" in the first column ends the body; an indented one goes to take. If there is
    // none, the result is lines.size(), which also ends the loop of the caller.
    for (; i < lines.size() && lines[i] != "}"; ++i) {
        if (lines[i] == "{")
            continue;
        if (!take(lines[i]))
            stray.push_back(lines[i]);
    }
    return i;
}

// Holds references to the lines, names and result, so these must outlive it. block is the last
// heading seen and applies to every flag, stub and lack function until the next heading.
struct SourceReader {
    const std::vector<std::string>& lines;
    const ProbeNames& names;
    ProbeText& out;
    std::string block;

    bool missingStubLine(const std::string& line, MissingStub& stub) const
    {
        std::string text;
        Assignment report;
        // Kept in the order of the lines, since checkMissingStub compares order as well as names.
        if (nameBetween(line, "\t(void)", ";", text)) {
            stub.voided.push_back(text);
        } else if (between(line, "\t" + names.lower + "handler(\"", "\");", text) &&
                   splitAt(text, "\", \"", report.target, report.value)) {
            // For \tquorvi_handler("eglDropX", "EGL_KHR_x"); the text between is eglDropX",
            // "EGL_KHR_x, and the split at the inner quotes gives the two names.
            stub.reportedFunction = report.target;
            stub.reportedBlock = report.value;
        } else if (between(line, "\treturn (", ")0;", text)) {
            stub.returnsZero = true;
            stub.zeroType = canonicalType(text);
        } else {
            return false;
        }
        return true;
    }

    std::size_t missingStub(std::size_t i, MissingStub& stub)
    {
        stub.block = block;
        // Starts after the head line and returns the index of the closing "}", which the loop in
        // read then steps over.
        i = readBody(lines, i + 1, stub.strayLines,
                     [&](const std::string& line) { return missingStubLine(line, stub); });
        out.stubs.push_back(stub);
        return i;
    }

    std::size_t lackFunction(std::size_t i, const std::string& lackBlock)
    {
        // Keeps the block from the function's name and the one from the heading above it apart, so
        // checkLackFunctions can tell when they disagree.
        LackFunction lack{lackBlock, block, {}, {}};
        i = readBody(lines, i + 1, lack.strayLines, [&](const std::string& line) {
            Assignment assignment;
            if (!assignmentIn(line, "\t", " = ", ";", assignment))
                return false;
            lack.assignments.push_back(assignment);
            return true;
        });
        out.lacks.push_back(lack);
        return i;
    }

    std::size_t blockTable(std::size_t i)
    {
        for (++i; i < lines.size() && lines[i] != "};"; ++i) {
            BlockRow row;
            // Tested before the row's shape, so even a well-formed row is reported once the end
            // row has been seen.
            if (out.tableEnded)
                out.unreadLines.push_back("after the table's end row: " + lines[i]);
            else if (lines[i] == "\t{NULL, 0, 0, NULL, NULL}")
                out.tableEnded = true;
            else if (tableRow(lines[i], row))
                out.rows.push_back(row);
            else
                out.unreadLines.push_back(lines[i]);
        }
        return i;
    }

    // The save's "out->X = Y;" or the restore's "X = in->Y;" lines.
    std::size_t copyFunction(std::size_t i, bool save)
    {
        std::vector<Assignment>& into = save ? out.saved : out.restored;
        return readBody(lines, i + 1, out.unreadLines, [&](const std::string& line) {
            Assignment copy;
            // Accepted in the restore alone; in the save this line ends up among the unread ones.
            if (!save && line == "\t(void)in;")
                return true;
            // The save's "\tout->probed = quorvi_probed;" gives the target probed and the value
            // quorvi_probed. In the restore "in->" is part of the separator, so the value is the
            // bare member name.
            if (!assignmentIn(line, save ? "\tout->" : "\t", save ? " = " : " = in->", ";", copy))
                return false;
            into.push_back(copy);
            return true;
        });
    }

    void read()
    {
        const std::string& lower = names.lower;
        const std::string tableHead = "static const struct " + lower + "block " + lower + "blocks[] = {";
        const std::string saveHead = "void " + lower + "save_pointers(" + lower + "pointers *out)";
        const std::string restoreHead = "void " + lower + "restore_pointers(const " + lower + "pointers *in)";
        // Each branch that reads a body sets i to the body's closing line, and the ++i here moves
        // past it. The heads are compared as whole strings, so a change in their spacing makes
        // them unread.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            std::string name;
            MissingStub stub;
            if (line.empty())
                continue;
            if (blockComment(line, "", name))
                block = name;
            else if (nameBetween(line, "int ", " = 0;", name))
                out.definedFlags.push_back({block, "int", name});
            else if (missingStubHead(line, lower, stub))
                i = missingStub(i, stub);
            else if (nameBetween(line, "static void " + lower + "lack_", "(void)", name))
                i = lackFunction(i, name);
            else if (line == tableHead)
                i = blockTable(i);
            else if (line == saveHead || line == restoreHead)
                i = copyFunction(i, line == saveHead);
            else
                out.unreadLines.push_back(line);
        }
    }
};

// The pointer set's lines from lines[i], its "typedef struct" line, to its
// closing line.
std::size_t readPointerSet(const std::vector<std::string>& lines, std::size_t i, const ProbeNames& names,
                           ProbeText& out)
{
    const std::string close = "} " + names.lower + "pointers;";
    std::string block;
    for (++i; i < lines.size() && lines[i] != close; ++i) {
        const std::string& line = lines[i];
        std::string name, member;
        ProbeVariable variable{block, "", ""};
        // Matched by its beginning, so a comment may follow on the same line. Other member lines
        // must end at their ";".
        if (line.empty() || line.rfind("\tint probed;", 0) == 0)
            continue;
        // A member's type ends at the first blank, so it has to be one word, such as a typedef
        // name. "unsigned int x" would leave the name "int x", which has a blank, and the line
        // goes unread.
        if (blockComment(line, "\t", name))
            block = name;
        else if (between(line, "\t", ";", member) && splitAt(member, " ", variable.type, variable.name) &&
                 !hasBlank(variable.name))
            out.members.push_back(variable);
        else
            out.unreadLines.push_back(line);
    }
    return i;
}

void readHeader(const std::string& header, const ProbeNames& names, ProbeText& out)
{
    const std::string& lower = names.lower;
    const std::string setHead = "typedef struct " + lower + "pointers {";
    const std::string prototypes[] = {"void " + lower + "save_pointers(" + lower + "pointers *out);",
                                      "void " + lower + "restore_pointers(const " + lower + "pointers *in);"};
    const std::vector<std::string> lines = linesOf(header);
    bool inComment = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string name;
        if (inComment || line.rfind("/*", 0) == 0)
            inComment = line.find("*/") == std::string::npos;
        else if (nameBetween(line, "extern int ", ";", name))
            out.declaredFlags.push_back(name);
        else if (line == setHead)
            i = readPointerSet(lines, i, names, out);
        else if (!line.empty() && line != prototypes[0] && line != prototypes[1])
            out.unreadLines.push_back(line);
    }
}

// The loader's stubs of each block, and the pointer type of each pointer.
struct Expected {
    // The pointers lead into the LoaderText given to expectedOf, which must stay alive and
    // unchanged while this is in use. The map's order is the byte order of the block names.
    std::map<std::string, std::vector<const Stub*>> stubsOf;
    std::map<std::string, std::string> pointerType;
};

Expected expectedOf(const std::vector<std::string>& blocks, const LoaderText& loader)
{
    Expected expected;
    // Creates the entry even for a block with no stubs, which still needs its flag, lack function
    // and table row.
    for (const std::string& block : blocks)
        expected.stubsOf[block];
    // Stubs under no block's comment (a prototype section before any block
    // start) belong to no block that can be lacking: they stay lazy.
    for (const Stub& stub : loader.stubs)
        if (!stub.block.empty())
            expected.stubsOf[stub.block].push_back(&stub);
    // If a name is declared twice, the last type counts.
    for (const PointerLine& line : loader.declarations)
        expected.pointerType[line.name] = line.type;
    return expected;
}

// The overloads of named give one string per item, so wanted and found lists can be compared as
// text. An item's block is part of the string here, so a member under the wrong heading counts as
// different.
std::string named(const ProbeVariable& variable)
{
    return variable.block + ": " + variable.type + " " + variable.name;
}

std::string named(const Assignment& assignment)
{
    return assignment.target + " = " + assignment.value;
}

std::string named(const BlockRow& row)
{
    // checkBlockTable builds its expected rows by hand in this same form; the two must change
    // together.
    return row.name + " " + std::to_string(row.major) + " " + std::to_string(row.minor) + " &" + row.flag + " " +
           row.lack;
}

template <typename Item>
std::vector<std::string> namesOf(const std::vector<Item>& items)
{
    std::vector<std::string> result;
    for (const Item& item : items)
        result.push_back(named(item));
    return result;
}

// The version of a GL_VERSION_, WGL_VERSION_ or GL_ES_VERSION_<major>_<minor>
// block, 0 0 otherwise.
std::string versionOf(const std::string& block)
{
    // "GL_VERSION_3_1" leaves "3_1" and gives "3 1". "GL_VERSION_3_1_x" leaves the minor "1_x",
    // which is no number, and gives "0 0".
    std::string numbers, major, minor;
    int majorValue = 0, minorValue = 0;
    if ((between(block, "GL_VERSION_", "", numbers) || between(block, "WGL_VERSION_", "", numbers) ||
         between(block, "GL_ES_VERSION_", "", numbers)) &&
        splitAt(numbers, "_", major, minor) && number(major, majorValue) && number(minor, minorValue))
        return std::to_string(majorValue) + " " + std::to_string(minorValue);
    return "0 0";
}

void checkFlagsAndPointerSet(const Expected& expected, const ProbeText& probe, const ProbeNames& names,
                             DifferenceList& out)
{
    std::vector<std::string> flags;
    std::vector<ProbeVariable> definitions, members;
    for (const auto& [block, stubs] : expected.stubsOf) {
        const std::string flag = names.upper + block;
        flags.push_back(flag);
        definitions.push_back({block, "int", flag});
        members.push_back({block, "int", flag});
        for (const Stub* stub : stubs) {
            // A stub whose pointer the loader never declares gets the type "?", so it shows up in
            // the pointer set's comparison.
            const auto type = expected.pointerType.find(stub->lookedUp);
            members.push_back({block, type == expected.pointerType.end() ? "?" : type->second, stub->lookedUp});
        }
    }
    out.sameItems("header flags", flags, probe.declaredFlags);
    out.sameItems("source flags", namesOf(definitions), namesOf(probe.definedFlags));
    out.sameItems("pointer set", namesOf(members), namesOf(probe.members));

    // probed is in the save only. Every other member has the same name as the variable it is
    // copied from and back to, hence the equal target and value.
    std::vector<Assignment> saved = {{"probed", names.lower + "probed"}}, restored;
    for (const ProbeVariable& member : members) {
        saved.push_back({member.name, member.name});
        restored.push_back({member.name, member.name});
    }
    out.sameItems("save", namesOf(saved), namesOf(probe.saved));
    out.sameItems("restore", namesOf(restored), namesOf(probe.restored));
}

void checkMissingStub(const MissingStub& stub, const Stub& loaderStub, DifferenceList& out)
{
    const std::string& name = stub.function;
    out.expect(stub.returnType == loaderStub.returnType, name, "return type", loaderStub.returnType, stub.returnType);
    out.expect(stub.parameters == loaderStub.parameters, name, "parameters",
               "(" + spelled(loaderStub.parameters) + ")", "(" + spelled(stub.parameters) + ")");
    // Inside this function the vector hides the overloads of the same name.
    std::vector<std::string> named;
    for (const Parameter& parameter : stub.parameters)
        named.push_back(parameter.name);
    std::string voided, expectedVoided;
    for (const std::string& n : stub.voided)
        voided += " " + n;
    for (const std::string& n : named)
        expectedVoided += " " + n;
    // Compares vectors, so a missing, repeated or reordered cast is a difference. The message
    // lists the names after blanks, "( maxCount ids )", or "( )" for none.
    out.expect(stub.voided == named, name, "parameters cast to void", "(" + expectedVoided + " )",
               "(" + voided + " )");
    out.expect(stub.reportedFunction == name && stub.reportedBlock == stub.block, name, "reported as",
               name + " " + stub.block, stub.reportedFunction + " " + stub.reportedBlock);
    out.expect(stub.returnsZero == loaderStub.returns, name, "returns a zero", loaderStub.returns ? "yes" : "no",
               stub.returnsZero ? "yes" : "no");
    // Held against the stub's own return type, not the loader's: a wrong return type used
    // consistently is reported once, above, and not again here.
    if (stub.returnsZero)
        out.expect(stub.zeroType == stub.returnType, name, "the zero's type", stub.returnType, stub.zeroType);
    for (const std::string& line : stub.strayLines)
        out.add(name + ": unexpected line in the missing stub: " + line);
}

void checkMissingStubs(const Expected& expected, const ProbeText& probe, DifferenceList& out)
{
    std::map<std::string, const Stub*> byName;
    std::vector<std::string> wanted, found;
    for (const auto& [block, stubs] : expected.stubsOf) {
        for (const Stub* stub : stubs) {
            // emplace keeps the first stub when an entry point is in several blocks, while wanted
            // gets one item for each block.
            byName.emplace(stub->lookedUp, stub);
            wanted.push_back(block + ": " + stub->lookedUp);
        }
    }
    for (const MissingStub& stub : probe.stubs) {
        found.push_back(stub.block + ": " + stub.function);
        const auto loaderStub = byName.find(stub.function);
        // A stub with an unknown name has nothing to be compared with in detail; it still counts
        // in found.
        if (loaderStub != byName.end())
            checkMissingStub(stub, *loaderStub->second, out);
    }
    out.sameItems("missing stubs", wanted, found);
}

void checkLackFunctions(const Expected& expected, const ProbeText& probe, const ProbeNames& names, DifferenceList& out)
{
    std::vector<std::string> wanted, found;
    for (const auto& [block, stubs] : expected.stubsOf)
        wanted.push_back(block);
    for (const LackFunction& lack : probe.lacks) {
        found.push_back(lack.block);
        out.expect(lack.commentBlock == lack.block, lack.block, "lack function's comment", lack.block,
                   lack.commentBlock);
        for (const std::string& line : lack.strayLines)
            out.add(lack.block + ": unexpected line in the lack function: " + line);
        // A lack function for a block the loader does not have is left to the comparison of names
        // at the end.
        const auto stubs = expected.stubsOf.find(lack.block);
        if (stubs == expected.stubsOf.end())
            continue;
        std::vector<Assignment> assignments;
        for (const Stub* stub : stubs->second)
            assignments.push_back({stub->lookedUp, names.lower + "missing_" + stub->lookedUp});
        out.sameItems(lack.block + " lack", namesOf(assignments), namesOf(lack.assignments));
    }
    out.sameItems("lack functions", wanted, found);
}

void checkBlockTable(const Expected& expected, const ProbeText& probe, const ProbeNames& names, DifferenceList& out)
{
    std::vector<std::string> rows;
    // With the prefixes quorvi_ and QUORVI_, the block EGL_KHR_x gives "EGL_KHR_x 0 0
    // &QUORVI_EGL_KHR_x quorvi_lack_EGL_KHR_x".
    for (const auto& [block, stubs] : expected.stubsOf)
        rows.push_back(block + " " + versionOf(block) + " &" + names.upper + block + " " + names.lower + "lack_" +
                       block);
    out.sameItems("block table", rows, namesOf(probe.rows));
    // Strictly ascending, so two equal neighbours are reported too. In byte order "GLX_" comes
    // before "GL_", as X is less than the underscore.
    for (std::size_t i = 1; i < probe.rows.size(); ++i)
        if (!(probe.rows[i - 1].name < probe.rows[i].name))
            out.add("block table: " + probe.rows[i].name + " after " + probe.rows[i - 1].name +
                    ", not in byte order");
    if (!probe.tableEnded)
        out.add("block table: no end row");
}

}  // namespace

ProbeText readProbe(const std::string& headerBody, const std::string& sourceBody, const ProbeNames& names)
{
    ProbeText probe;
    readHeader(headerBody, names, probe);
    // Needs a name of its own, because SourceReader keeps a reference to it while it reads.
    const std::vector<std::string> lines = linesOf(sourceBody);
    SourceReader{lines, names, probe, ""}.read();
    return probe;
}

std::vector<std::string> loaderBlocks(const std::string& loaderHeaderBody)
{
    std::vector<std::string> blocks;
    std::set<std::string> seen;
    for (const std::string& line : linesOf(loaderHeaderBody)) {
        std::string block;
        // insert runs only for a heading, and its second is false for a name already seen, so the
        // first appearance fixes the order.
        if (blockComment(line, "", block) && seen.insert(block).second)
            blocks.push_back(block);
    }
    return blocks;
}

std::vector<std::string> probeDifferences(const std::vector<std::string>& blocks, const LoaderText& loader,
                                          const ProbeText& probe, const ProbeNames& names)
{
    DifferenceList out;
    // Points into loader, which the caller keeps alive for the whole call.
    const Expected expected = expectedOf(blocks, loader);
    checkFlagsAndPointerSet(expected, probe, names, out);
    checkMissingStubs(expected, probe, out);
    checkLackFunctions(expected, probe, names, out);
    checkBlockTable(expected, probe, names, out);
    for (const std::string& line : probe.unreadLines)
        out.add("a line the reader could not place: " + line);
    return out.lines();
}

namespace {

// Needs both the type and the name, so an int member with another name is treated as a pointer.
bool isFlag(const ProbeVariable& member, const ProbeNames& names)
{
    return member.type == "int" && member.name == names.upper + member.block;
}

}  // namespace

std::vector<std::string> companionDifferences(const ProbeText& probe, const ProbeNames& names)
{
    std::map<std::string, const MissingStub*> missing;
    // The first stub of a name is the one used below.
    for (const MissingStub& stub : probe.stubs)
        missing.emplace(stub.function, &stub);
    std::vector<std::string> blocks;
    std::set<std::string> seen;
    LoaderText loader;
    for (const ProbeVariable& member : probe.members) {
        // Comes before the flag is skipped, so a block whose only member is its flag is still
        // expected to have a lack function and a table row.
        if (seen.insert(member.block).second)
            blocks.push_back(member.block);
        if (isFlag(member, names))
            continue;
        Stub stub;
        stub.block = member.block;
        stub.lookedUp = member.name;
        const auto found = missing.find(member.name);
        // Return type, parameters and whether a value is returned come from the companion itself,
        // as the pointer set does not tell them. Without a missing stub the defaults stay, and the
        // comparison of stub names shows the gap.
        if (found != missing.end()) {
            stub.returnType = found->second->returnType;
            stub.parameters = found->second->parameters;
            stub.returns = found->second->returnsZero;
        }
        loader.stubs.push_back(stub);
        loader.declarations.push_back({member.type, member.name, ""});
    }
    return probeDifferences(blocks, loader, probe, names);
}

std::string pointerSetAsDeclarations(const ProbeText& probe, const ProbeNames& names)
{
    std::string text;
    std::string block;
    for (const ProbeVariable& member : probe.members) {
        // The test for empty text gives the first member a heading even if its block is the empty
        // name, which equals the initial value of block.
        if (text.empty() || member.block != block)
            text += "\n/* " + member.block + " */\n";
        block = member.block;
        // Flags are left out, but their block's heading is already written, so a block without
        // pointers still appears.
        if (!isFlag(member, names))
            text += "extern " + member.type + " " + member.name + ";\n";
    }
    return text;
}
