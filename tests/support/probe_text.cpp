#include "probe_text.h"

#include <map>
#include <regex>
#include <set>

#include "program_run.h"

namespace {

const std::regex kBlockComment(R"(^/\* (\S+) \*/$)");

// Reads lines[i] on until the function body's closing "}", handing each body
// line to take, which returns false for a line it cannot place. Returns the
// index of the "}".
template <typename Take>
std::size_t readBody(const std::vector<std::string>& lines, std::size_t i, std::vector<std::string>& stray,
                     Take take)
{
    for (; i < lines.size() && lines[i] != "}"; ++i) {
        if (lines[i] == "{")
            continue;
        if (!take(lines[i]))
            stray.push_back(lines[i]);
    }
    return i;
}

struct SourceReader {
    const std::vector<std::string>& lines;
    const ProbeNames& names;
    ProbeText& out;
    std::string block;
    std::regex report;  // the handler call, built once: it holds the prefix

    std::size_t missingStub(std::size_t i, const std::smatch& head)
    {
        static const std::regex voided(R"(^\t\(void\)(\w+);$)");
        static const std::regex zero(R"(^\treturn \((.*)\)0;$)");
        MissingStub stub;
        stub.block = block;
        stub.line = lines[i];
        stub.returnType = canonicalType(head[1]);
        stub.function = head[2];
        stub.parameters = parameterList(head[3]);
        i = readBody(lines, i + 1, stub.strayLines, [&](const std::string& line) {
            std::smatch match;
            if (std::regex_match(line, match, voided)) {
                stub.voided.push_back(match[1]);
            } else if (std::regex_match(line, match, report)) {
                stub.reportedFunction = match[1];
                stub.reportedBlock = match[2];
            } else if (std::regex_match(line, match, zero)) {
                stub.returnsZero = true;
                stub.zeroType = canonicalType(match[1]);
            } else {
                return false;
            }
            return true;
        });
        out.stubs.push_back(stub);
        return i;
    }

    std::size_t lackFunction(std::size_t i, const std::string& lackBlock)
    {
        static const std::regex assignment(R"(^\t(\w+) = (\w+);$)");
        LackFunction lack{lackBlock, block, {}, {}};
        i = readBody(lines, i + 1, lack.strayLines, [&](const std::string& line) {
            std::smatch match;
            if (!std::regex_match(line, match, assignment))
                return false;
            lack.assignments.push_back({match[1], match[2]});
            return true;
        });
        out.lacks.push_back(lack);
        return i;
    }

    std::size_t blockTable(std::size_t i)
    {
        static const std::regex row(R"re(^\t\{"([^"]*)", (\d+), (\d+), &(\w+), (\w+)\},$)re");
        for (++i; i < lines.size() && lines[i] != "};"; ++i) {
            std::smatch match;
            if (out.tableEnded) {
                out.unreadLines.push_back("after the table's end row: " + lines[i]);
            } else if (lines[i] == "\t{NULL, 0, 0, NULL, NULL}") {
                out.tableEnded = true;
            } else if (std::regex_match(lines[i], match, row)) {
                out.rows.push_back({match[1], std::stoi(match[2]), std::stoi(match[3]), match[4], match[5]});
            } else {
                out.unreadLines.push_back(lines[i]);
            }
        }
        return i;
    }

    std::size_t copyFunction(std::size_t i, const std::regex& copy, bool save)
    {
        std::vector<Assignment>& into = save ? out.saved : out.restored;
        return readBody(lines, i + 1, out.unreadLines, [&](const std::string& line) {
            std::smatch match;
            if (!save && line == "\t(void)in;")
                return true;
            if (!std::regex_match(line, match, copy))
                return false;
            into.push_back({match[1], match[2]});
            return true;
        });
    }

    void read()
    {
        const std::string& lower = names.lower;
        const std::regex stubHead("^static (.*?) ?\\b(?:APIENTRY|WINAPI) " + lower + R"(missing_(\w+)\((.*)\)$)");
        const std::regex lackHead("^static void " + lower + R"(lack_(\w+)\(void\)$)");
        const std::regex flag(R"(^int (\w+) = 0;$)");
        const std::string tableHead = "static const struct " + lower + "block " + lower + "blocks[] = {";
        const std::string saveHead = "void " + lower + "save_pointers(" + lower + "pointers *out)";
        const std::string restoreHead = "void " + lower + "restore_pointers(const " + lower + "pointers *in)";
        static const std::regex saveCopy(R"(^\tout->(\w+) = (\w+);$)");
        static const std::regex restoreCopy(R"(^\t(\w+) = in->(\w+);$)");
        report = std::regex("^\t" + lower + R"re(handler\("(\w+)", "(\w+)"\);$)re");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            std::smatch match;
            if (line.empty())
                continue;
            if (std::regex_match(line, match, kBlockComment))
                block = match[1];
            else if (std::regex_match(line, match, flag))
                out.definedFlags.push_back({block, "int", match[1]});
            else if (std::regex_match(line, match, stubHead))
                i = missingStub(i, match);
            else if (std::regex_match(line, match, lackHead))
                i = lackFunction(i, match[1]);
            else if (line == tableHead)
                i = blockTable(i);
            else if (line == saveHead)
                i = copyFunction(i, saveCopy, true);
            else if (line == restoreHead)
                i = copyFunction(i, restoreCopy, false);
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
    static const std::regex comment(R"(^\t/\* (\S+) \*/$)");
    static const std::regex member(R"(^\t(\S+) (\w+);$)");
    const std::string close = "} " + names.lower + "pointers;";
    std::string block;
    for (++i; i < lines.size() && lines[i] != close; ++i) {
        std::smatch match;
        const std::string& line = lines[i];
        if (line.empty() || line.rfind("\tint probed;", 0) == 0)
            continue;
        if (std::regex_match(line, match, comment))
            block = match[1];
        else if (std::regex_match(line, match, member))
            out.members.push_back({block, match[1], match[2]});
        else
            out.unreadLines.push_back(line);
    }
    return i;
}

void readHeader(const std::string& header, const ProbeNames& names, ProbeText& out)
{
    static const std::regex flag(R"(^extern int (\w+);$)");
    const std::string& lower = names.lower;
    const std::string setHead = "typedef struct " + lower + "pointers {";
    const std::string prototypes[] = {"void " + lower + "save_pointers(" + lower + "pointers *out);",
                                      "void " + lower + "restore_pointers(const " + lower + "pointers *in);"};
    const std::vector<std::string> lines = linesOf(header);
    bool inComment = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::smatch match;
        if (inComment || line.rfind("/*", 0) == 0)
            inComment = line.find("*/") == std::string::npos;
        else if (std::regex_match(line, match, flag))
            out.declaredFlags.push_back(match[1]);
        else if (line == setHead)
            i = readPointerSet(lines, i, names, out);
        else if (!line.empty() && line != prototypes[0] && line != prototypes[1])
            out.unreadLines.push_back(line);
    }
}

// Each difference as one line.
class Differences {
public:
    void expect(bool holds, const std::string& name, const std::string& what, const std::string& expected,
                const std::string& actual)
    {
        if (!holds)
            lines_.push_back(name + ": " + what + ": expected " + expected + ", actual " + actual);
    }
    void add(const std::string& line) { lines_.push_back(line); }

    // Each item expected once and found once; the order does not count.
    void sameItems(const std::string& what, const std::vector<std::string>& expected,
                   const std::vector<std::string>& actual)
    {
        std::map<std::string, int> count;
        for (const std::string& item : expected)
            ++count[item];
        for (const std::string& item : actual)
            --count[item];
        for (const auto& [item, surplus] : count) {
            if (surplus > 0)
                add(what + ": missing " + item + (surplus > 1 ? " (" + std::to_string(surplus) + " times)" : ""));
            else if (surplus < 0)
                add(what + ": unexpected " + item + (surplus < -1 ? " (" + std::to_string(-surplus) + " times)" : ""));
        }
    }
    std::vector<std::string> lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The loader's stubs of each block, and the pointer type of each pointer.
struct Expected {
    std::map<std::string, std::vector<const Stub*>> stubsOf;
    std::map<std::string, std::string> pointerType;
};

Expected expectedOf(const std::vector<std::string>& blocks, const LoaderText& loader)
{
    Expected expected;
    for (const std::string& block : blocks)
        expected.stubsOf[block];
    // Stubs under no block's comment (a prototype section before any block
    // start) belong to no block that can be lacking: they stay lazy.
    for (const Stub& stub : loader.stubs)
        if (!stub.block.empty())
            expected.stubsOf[stub.block].push_back(&stub);
    for (const PointerLine& line : loader.declarations)
        expected.pointerType[line.name] = line.type;
    return expected;
}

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

// The version of a <prefix>VERSION_<major>_<minor> block, 0 0 otherwise.
std::string versionOf(const std::string& block)
{
    static const std::regex version(R"(^W?GL_VERSION_(\d+)_(\d+)$)");
    std::smatch match;
    if (!std::regex_match(block, match, version))
        return "0 0";
    return std::to_string(std::stoi(match[1])) + " " + std::to_string(std::stoi(match[2]));
}

void checkFlagsAndPointerSet(const Expected& expected, const ProbeText& probe, const ProbeNames& names,
                             Differences& out)
{
    std::vector<std::string> flags;
    std::vector<ProbeVariable> definitions, members;
    for (const auto& [block, stubs] : expected.stubsOf) {
        const std::string flag = names.upper + block;
        flags.push_back(flag);
        definitions.push_back({block, "int", flag});
        members.push_back({block, "int", flag});
        for (const Stub* stub : stubs) {
            const auto type = expected.pointerType.find(stub->lookedUp);
            members.push_back({block, type == expected.pointerType.end() ? "?" : type->second, stub->lookedUp});
        }
    }
    out.sameItems("header flags", flags, probe.declaredFlags);
    out.sameItems("source flags", namesOf(definitions), namesOf(probe.definedFlags));
    out.sameItems("pointer set", namesOf(members), namesOf(probe.members));

    std::vector<Assignment> saved = {{"probed", names.lower + "probed"}}, restored;
    for (const ProbeVariable& member : members) {
        saved.push_back({member.name, member.name});
        restored.push_back({member.name, member.name});
    }
    out.sameItems("save", namesOf(saved), namesOf(probe.saved));
    out.sameItems("restore", namesOf(restored), namesOf(probe.restored));
}

void checkMissingStub(const MissingStub& stub, const Stub& loaderStub, Differences& out)
{
    const std::string& name = stub.function;
    out.expect(stub.returnType == loaderStub.returnType, name, "return type", loaderStub.returnType, stub.returnType);
    out.expect(stub.parameters == loaderStub.parameters, name, "parameters",
               "(" + spelled(loaderStub.parameters) + ")", "(" + spelled(stub.parameters) + ")");
    std::vector<std::string> named;
    for (const Parameter& parameter : stub.parameters)
        named.push_back(parameter.name);
    std::string voided, expectedVoided;
    for (const std::string& n : stub.voided)
        voided += " " + n;
    for (const std::string& n : named)
        expectedVoided += " " + n;
    out.expect(stub.voided == named, name, "parameters cast to void", "(" + expectedVoided + " )",
               "(" + voided + " )");
    out.expect(stub.reportedFunction == name && stub.reportedBlock == stub.block, name, "reported as",
               name + " " + stub.block, stub.reportedFunction + " " + stub.reportedBlock);
    out.expect(stub.returnsZero == loaderStub.returns, name, "returns a zero", loaderStub.returns ? "yes" : "no",
               stub.returnsZero ? "yes" : "no");
    if (stub.returnsZero)
        out.expect(stub.zeroType == stub.returnType, name, "the zero's type", stub.returnType, stub.zeroType);
    for (const std::string& line : stub.strayLines)
        out.add(name + ": unexpected line in the missing stub: " + line);
}

void checkMissingStubs(const Expected& expected, const ProbeText& probe, Differences& out)
{
    std::map<std::string, const Stub*> byName;
    std::vector<std::string> wanted, found;
    for (const auto& [block, stubs] : expected.stubsOf) {
        for (const Stub* stub : stubs) {
            byName.emplace(stub->lookedUp, stub);
            wanted.push_back(block + ": " + stub->lookedUp);
        }
    }
    for (const MissingStub& stub : probe.stubs) {
        found.push_back(stub.block + ": " + stub.function);
        const auto loaderStub = byName.find(stub.function);
        if (loaderStub != byName.end())
            checkMissingStub(stub, *loaderStub->second, out);
    }
    out.sameItems("missing stubs", wanted, found);
}

void checkLackFunctions(const Expected& expected, const ProbeText& probe, const ProbeNames& names, Differences& out)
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

void checkBlockTable(const Expected& expected, const ProbeText& probe, const ProbeNames& names, Differences& out)
{
    std::vector<std::string> rows;
    for (const auto& [block, stubs] : expected.stubsOf)
        rows.push_back(block + " " + versionOf(block) + " &" + names.upper + block + " " + names.lower + "lack_" +
                       block);
    out.sameItems("block table", rows, namesOf(probe.rows));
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
    const std::vector<std::string> lines = linesOf(sourceBody);
    SourceReader{lines, names, probe, "", {}}.read();
    return probe;
}

std::vector<std::string> loaderBlocks(const std::string& loaderHeaderBody)
{
    std::vector<std::string> blocks;
    std::set<std::string> seen;
    for (const std::string& line : linesOf(loaderHeaderBody)) {
        std::smatch match;
        if (std::regex_match(line, match, kBlockComment) && seen.insert(match[1]).second)
            blocks.push_back(match[1]);
    }
    return blocks;
}

std::vector<std::string> probeDifferences(const std::vector<std::string>& blocks, const LoaderText& loader,
                                          const ProbeText& probe, const ProbeNames& names)
{
    Differences out;
    const Expected expected = expectedOf(blocks, loader);
    checkFlagsAndPointerSet(expected, probe, names, out);
    checkMissingStubs(expected, probe, out);
    checkLackFunctions(expected, probe, names, out);
    checkBlockTable(expected, probe, names, out);
    for (const std::string& line : probe.unreadLines)
        out.add("a line the reader could not place: " + line);
    return out.lines();
}
