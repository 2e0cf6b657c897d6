#pragma once

#include <string>
#include <string_view>

// What became of reading the wanted-list file.
struct WantedListLoad {
    bool ok;            // false: the file exists but could not be opened or read
    std::string error;  // the system's reason when !ok
};

// Appends the white-space separated names of the file at path to WantedList,
// in file order, duplicates included. A missing file adds nothing and is no
// failure: an empty list wants every block.
WantedListLoad loadWantedList(const char* path);

// Appends the names in text to WantedList and WantedNames.
void appendWantedNames(std::string_view text);

// The CurrentExtension is wanted: WantedList is empty or holds it exactly.
bool isWanted();

// Notes that the CurrentExtension, a wanted block, is in the header.
void markFound();
