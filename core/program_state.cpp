#include "program_state.h"

#include <algorithm>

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
std::vector<ProbeBlock> ProbeBlocks;
int NewestEsVersion = -1;
const DebugNames* DebugForm = nullptr;
std::string DebugDeclarationText;
std::string DebugWrapperText;
std::set<int> DebugGroupsUsed;

void resetProgramState()
{
    DebugForm = nullptr;
    DebugDeclarationText.clear();
    DebugWrapperText.clear();
    DebugGroupsUsed.clear();
    ProbeBlocks.clear();
    NewestEsVersion = -1;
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

void reserveGeneratedTexts(std::uintmax_t inputSize)
{
    // Only a run that wants every block writes text in proportion to the
    // header; a short list would leave the room unused.
    if (!WantedList.empty())
        return;
    // With every block of the registry's headers wanted, the stubs come to
    // 1.18 times the header, the declarations and the pointers to 0.19 each,
    // so the room is about what the texts will take anyway. The bound keeps
    // a huge header that holds few blocks from taking memory it never uses.
    constexpr std::uintmax_t kLimit = 16u << 20;  // bytes of header taken into account
    const auto room = [&](std::uintmax_t quarters) {
        return static_cast<std::size_t>(std::min(inputSize, kLimit) / 4 * quarters);
    };
    StubText.reserve(room(5));
    DeclarationText.reserve(room(1));
    PointerText.reserve(room(1));
}
