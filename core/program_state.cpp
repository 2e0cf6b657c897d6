#include "program_state.h"

// Declaration order is construction order; destruction runs in reverse.
std::vector<FunctionRecord> PendingFunctions;
std::int32_t TypedefCursor = 0;
std::string DeclarationText;
std::string StubText;
std::string PointerText;
std::string CurrentExtension;
std::list<std::string> WantedList;
std::unordered_set<std::string_view> WantedNames;
std::unordered_set<std::string_view> FoundNames;
bool PrototypeSectionOpen = false;
std::string GeneratedLayoutSign;

void resetProgramState()
{
    PendingFunctions.clear();
    TypedefCursor = 0;
    DeclarationText.clear();
    StubText.clear();
    PointerText.clear();
    CurrentExtension.clear();
    GeneratedLayoutSign.clear();
    PrototypeSectionOpen = false;
    FoundNames.clear();
    WantedNames.clear();
    WantedList.clear();
}
