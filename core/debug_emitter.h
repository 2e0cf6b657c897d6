#pragma once

#include <string>
#include <string_view>

#include "function_record.h"
#include "variant_profile.h"

// The debug form of quorvi's own form of the loader (quorvi --debug): for
// every wanted entry point but glGetError, a wrapper of its own type that
// calls the pre-call callback, the entry point through the loader's pointer
// and the post-call callback, and a function-like macro of the pointer's
// name that routes every call by name to it. Everything it writes stands
// under #ifdef QUORVI_DEBUG. DebugForm (program_state.h) switches it on.

// The letter by which the generated formatter knows an argument of this
// type text ("const GLfloat *": 'p'); '?' for a type it cannot show.
char debugArgumentKind(std::string_view type);

// Appends the record's wrapper to DebugWrapperText and its declaration and
// macro to DebugDeclarationText; glGetError is left alone.
void emitDebugWrapper(const FunctionRecord& record, const VariantProfile& profile);

// The whole debug section of the header (before its frame closes) and of
// the source (after its frame closes), from what the records left.
std::string debugHeaderSection(const VariantProfile& profile);
std::string debugSourceSection(const VariantProfile& profile);
