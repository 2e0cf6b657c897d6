#pragma once

#include <string>
#include <string_view>

#include "function_record.h"
#include "variant_profile.h"

// "PFN" + the name in upper case + "PROC": the registry's pointer type name.
// In a namespace, as quorvi-classic has the same functions and quorvi links both.
namespace generator_text {
std::string pointerTypeName(std::string_view name);
void appendPointerTypeName(std::string& out, std::string_view name);
}  // namespace generator_text
using generator_text::appendPointerTypeName;
using generator_text::pointerTypeName;

// "Init" + the name without its registry prefix.
std::string stubName(std::string_view name, std::size_t namePrefixLength);

// The first four characters of the return text are the profile's void word.
bool isVoid(std::string_view returnText, std::string_view voidWord);

// Appends the record's stub to StubText, its extern declaration to
// DeclarationText and its pointer definition to PointerText. The record's
// name must be at least namePrefixLength characters long.
void emitRecord(const FunctionRecord& record, const VariantProfile& profile);
