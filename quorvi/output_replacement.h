#pragma once

#include <string>

// What became of one generated file.
enum class Replacement {
    Unchanged,  // the target held the same bytes and was left alone
    Replaced,   // the made file now is the target
    Failed,     // error says why; the target is as it was
};

// Puts the file made beside target in target's place in one rename (on
// Windows MoveFileEx, which replaces an existing file), unless target already
// holds the same bytes: then made is removed and target keeps its time stamp,
// so that what includes it need not be compiled again.
Replacement replaceIfChanged(const std::string& made, const std::string& target, std::string& error);

// Whether target holds the bytes of made.
bool holdsSameBytes(const std::string& made, const std::string& target);

// Whether the file's text begins with lead, its CR LF line ends read as LF
// (a Windows build writes the generated files in text mode).
bool beginsWith(const std::string& path, const std::string& lead);

// The whole file in binary, or false when it cannot be read.
bool readBytes(const std::string& path, std::string& bytes);
