#pragma once

#include <string>
#include <vector>

#include "header_entry_points.h"

// A generated loader read back as C text, apart from the project's emitter:
// each stub's signature, lookup and forwarding call, and the pointers the
// header declares and the source defines.

struct Stub {
    std::string block;         // the "/* NAME */" comment it follows
    std::string line;          // its first line, for messages
    std::string function;      // InitFoo
    std::string returnType;    // canonical
    std::vector<Parameter> parameters;
    std::string localType;     // the type of its local "proc"
    std::string castType;      // the type the lookup's result is cast to
    std::string lookedUp;      // the name passed to _GetProcAddress
    std::string assigned;      // the pointer that "= proc;" sets
    bool returns = false;      // the forwarding call is "return name(...);"
    std::string called;        // the pointer the forwarding call goes through
    std::vector<std::string> arguments;
    std::vector<std::string> strayLines;  // lines of its body that fit none of these
};

struct PointerLine {
    std::string type;
    std::string name;
    std::string initialValue;  // definitions only
};

struct LoaderText {
    std::vector<Stub> stubs;
    std::vector<PointerLine> declarations;  // "extern <type> <name>;" of the header
    std::vector<PointerLine> definitions;   // "<type> <name> = <stub>;" of the source
    std::vector<std::string> unreadLines;   // stub-like lines that could not be read
};

// The arguments of a forwarding call's "(...)" as written, blanks around each
// dropped: both forms of loader forward their parameters alike.
std::vector<std::string> forwardedArguments(const std::string& text);

LoaderText readLoader(const std::string& generatedHeader, const std::string& generatedSource);
