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

// The return type of a prototype's return text, which ends with its calling
// convention: the text up to its last blank or "*" (a "*" kept, blanks
// before the convention dropped); the whole text when it has neither.
std::string_view returnTypeOf(std::string_view returnText);

// The calling convention that ends a return text: what follows its return
// type, blanks dropped ("APIENTRY"); empty when there is none.
std::string_view callingConventionOf(std::string_view returnText);

// "<return type> (<convention> *<name>)(<parameters>)": the declarator of a
// pointer to the record's entry point, abstract when name is empty.
void appendPointerDeclarator(std::string& out, const FunctionRecord& record, std::string_view name);

// Appends the record's stub to StubText, its extern declaration to
// DeclarationText and its pointer definition to PointerText. The record's
// name must be at least namePrefixLength characters long.
void emitRecord(const FunctionRecord& record, const VariantProfile& profile);
