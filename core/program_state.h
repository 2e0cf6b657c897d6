#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "function_record.h"
#include "probe_block.h"

// The process-wide state that the driver and the scanner's actions share.
// Defined, in this order, in program_state.cpp.
extern std::vector<FunctionRecord> PendingFunctions;
extern std::int32_t TypedefCursor;
extern std::string DeclarationText;
extern std::string StubText;
extern std::string PointerText;
extern std::string CurrentExtension;
extern std::list<std::string> WantedList;
// The names of WantedList again, for isWanted's lookup; it views the list's
// own strings, so it comes after the list and goes before it.
extern std::unordered_set<std::string_view> WantedNames;
// The names of WantedList that named a block of the header, for the warning
// about the others; views of the list's strings, like WantedNames.
extern std::unordered_set<std::string_view> FoundNames;
// A wanted block's prototype section was opened and no bare #endif has closed
// the block since: a block start now means the generated layout.
extern bool PrototypeSectionOpen;
// The first sign of the generated layout that the scan met, as a phrase for
// the warning after the scan; empty when there was none.
extern std::string GeneratedLayoutSign;
// The probe generators' wanted blocks, in header order, collected during the
// scan and written after it.
extern std::vector<ProbeBlock> ProbeBlocks;
// The GL ES generator's newest wanted GL_ES_VERSION block so far, which picks
// the core header its loader includes: 0 to 3 for 2.0 to 3.2, -1 for none.
extern int NewestEsVersion;
// quorvi --debug: the names of GLenum arguments, which also switch the debug
// form of the loader on (null: off); the wrappers' declarations and macros
// for the header, the wrappers for the source, and the groups they name.
struct DebugNames;
extern const DebugNames* DebugForm;
extern std::string DebugDeclarationText;
extern std::string DebugWrapperText;
extern std::set<int> DebugGroupsUsed;

// When every block is wanted (WantedList empty), reserves room in the three
// generated texts for a header of inputSize bytes (0: unknown), so that they
// need not grow again and again, each time copied to fresh memory. The
// reservation is bounded; a short wanted list reserves nothing.
void reserveGeneratedTexts(std::uintmax_t inputSize);

// Puts every object back to its initial value. A real run never needs this:
// it exists so that tests and the fuzzer can run the core more than once in
// one process.
void resetProgramState();
