#pragma once

#include <set>
#include <string>
#include <vector>

#include "header_entry_points.h"

// A loader in quorvi's own form read back as C text, apart from the
// project's emitter, and held against the header it was made of: the form
// of the EGL and GLX loaders (and of quorvi gl|wgl|gles). Each entry point
// NAME has a pointer <prefix>NAME, of a type spelled out, behind a macro
// "#define NAME <prefix>NAME", and a stub <prefix>init_NAME that binds the
// pointer while it still points at the stub, then forwards the call.

struct OwnFormStub {
    std::string block;      // the "/* NAME */" comment it follows
    std::string line;       // its first line, for messages
    std::string function;   // <prefix>init_NAME
    Signature signature;    // its own return type and parameters
    std::string guarded;    // the pointer "if (P == <stub>)" compares
    std::string guardStub;  // the stub it is compared with
    std::string assigned;   // the pointer the lookup sets
    Signature castType;     // the type the lookup's result is cast to
    std::string lookedUp;   // the name passed to <prefix>lookup
    bool returns = false;   // the forwarding call is "return P(...);"
    std::string called;
    std::vector<std::string> arguments;
    std::vector<std::string> strayLines;
};

struct OwnFormPointer {
    std::string name;
    Signature type;
    std::string initialValue;  // definitions only
};

struct OwnFormLoader {
    std::vector<OwnFormStub> stubs;
    std::vector<OwnFormPointer> declarations;  // "extern RET (CONV *P)(...);" of the header
    std::vector<std::pair<std::string, std::string>> macros;  // "#define NAME P" of the header
    std::vector<OwnFormPointer> definitions;   // "RET (CONV *P)(...) = <stub>;" of the source
    std::vector<std::string> unreadLines;
};

OwnFormLoader readOwnFormLoader(const std::string& generatedHeader, const std::string& generatedSource,
                                const std::string& prefix);

// What loaderDifferences holds for the generators' form, for this one: one
// faithful stub, one declaration, one macro and one definition for each
// entry point with a prototype and a typedef, but those named in leftOut;
// nothing else.
std::vector<std::string> ownFormLoaderDifferences(const HeaderEntryPoints& header, const OwnFormLoader& loader,
                                                  const std::set<std::string>& leftOut, const std::string& prefix);
