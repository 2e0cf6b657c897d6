#pragma once

#include <string>
#include <vector>

// The exit statuses; quorvi-classic's are the same where they overlap.
constexpr int kDone = 0;         // warnings allowed
constexpr int kCannotWrite = 1;  // the output folder or a file in it
constexpr int kCannotRead = 2;   // the header, a skip file or the extensions file
constexpr int kDoesNotFit = 3;   // a wanted name, the version or the header
constexpr int kUsage = 64;

// One run of quorvi on its arguments (without the program name).
int runQuorvi(const std::vector<std::string>& arguments);
