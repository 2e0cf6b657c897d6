#pragma once

#include <string>
#include <vector>

#include "header_entry_points.h"
#include "loader_stubs.h"

// A probe companion read back as C text, apart from the project's emitter,
// and held against the loader generated from the same header and wanted list.

// The companion's name prefixes.
struct ProbeNames {
    std::string lower;  // "quorvi_": functions, types and static names
    std::string upper;  // "QUORVI_": before a block's name in its flag
};

// "target = value;" of a lack function; "out->target = value;" of the save;
// "target = in->value;" of the restore.
struct Assignment {
    std::string target;
    std::string value;
};

struct MissingStub {
    std::string block;        // the "/* NAME */" comment it follows
    std::string line;         // its first line, for messages
    std::string function;     // the entry point that ends its name
    std::string returnType;   // canonical
    std::vector<Parameter> parameters;
    std::vector<std::string> voided;  // the parameters cast to void, in order
    std::string reportedFunction;     // the names it hands the handler
    std::string reportedBlock;
    bool returnsZero = false;         // "return (T)0;"
    std::string zeroType;             // T, canonical
    std::vector<std::string> strayLines;
};

struct LackFunction {
    std::string block;         // the end of its name
    std::string commentBlock;  // the "/* NAME */" comment it follows
    std::vector<Assignment> assignments;
    std::vector<std::string> strayLines;
};

struct BlockRow {
    std::string name;
    int major = -1;
    int minor = -1;
    std::string flag;  // the variable its "&" takes
    std::string lack;
};

// A flag or pointer: of the pointer set (block from the comment before it) or
// a flag's definition in the source (type "int").
struct ProbeVariable {
    std::string block;
    std::string type;
    std::string name;
};

struct ProbeText {
    std::vector<std::string> declaredFlags;     // "extern int X;" of the header
    std::vector<ProbeVariable> members;         // the pointer set's, after its "int probed;"
    std::vector<ProbeVariable> definedFlags;    // "int X = 0;" of the source
    std::vector<MissingStub> stubs;
    std::vector<LackFunction> lacks;
    std::vector<BlockRow> rows;                 // the block table's, before its end row
    bool tableEnded = false;                    // the end row {NULL, ...} closes the table
    std::vector<Assignment> saved;
    std::vector<Assignment> restored;
    std::vector<std::string> unreadLines;       // lines that fit nothing of the above
};

// Reads the generated bodies (the text between the frames) of both files.
// Names are read as the generator wrote them, identifiers or not.
ProbeText readProbe(const std::string& headerBody, const std::string& sourceBody, const ProbeNames& names);

// The blocks of a generated loader: the "/* NAME */" comments of its header,
// each name once, in the order they first appear.
std::vector<std::string> loaderBlocks(const std::string& loaderHeaderBody);

// What the companion of a loader must be:
// - a flag per loader block, declared, defined and in the pointer set, each once;
// - per block, a missing stub for each of the loader's stubs under its
//   comment, with its return type and parameters, that casts each parameter
//   to void, hands the handler its own and its block's name, and returns a
//   zero of the return type exactly when the loader's stub returns a value;
// - per block a lack function that points exactly its entry points at their
//   missing stubs;
// - a table row per block, in byte order of the names, with the version of a
//   GL_VERSION_, WGL_VERSION_ or GL_ES_VERSION_<major>_<minor> block (0 0
//   otherwise), its flag and lack;
// - the pointer set holds each flag and pointer of the loader's type; the save
//   copies probed and every member, the restore every member;
// - nothing else.
// Each difference is one short line.
std::vector<std::string> probeDifferences(const std::vector<std::string>& blocks, const LoaderText& loader,
                                          const ProbeText& probe, const ProbeNames& names);

// What probeDifferences finds when the loader is the one the companion's own
// pointer set describes: the companion holds together (every line read, a
// missing stub, a lack assignment, a flag, a table row and copies for each
// member) whatever header it came from.
std::vector<std::string> companionDifferences(const ProbeText& probe, const ProbeNames& names);

// The pointer set in the words of a loader's header: "\n/* NAME */\n" for each
// block, then "extern <type> <name>;\n" for each of its pointers.
std::string pointerSetAsDeclarations(const ProbeText& probe, const ProbeNames& names);
