#include "program_state.h"

#include <algorithm>
#include <new>
#include <stdexcept>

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

void reserveGeneratedTexts(std::uintmax_t inputSize)
{
    // With every block of the registry's headers wanted, the stubs come to
    // 1.18 times the header, the declarations and the pointers to 0.19 each.
    constexpr std::uintmax_t kLimit = 64u << 20;  // bytes of header taken into account
    const auto room = [&](std::uintmax_t quarters) {
        return static_cast<std::size_t>(std::min(inputSize, kLimit) / 4 * quarters);
    };
    try {
        StubText.reserve(room(5));
        DeclarationText.reserve(room(1));
        PointerText.reserve(room(1));
    } catch (const std::bad_alloc&) {
        // Without the room the texts grow as they are written.
    } catch (const std::length_error&) {
    }
}
