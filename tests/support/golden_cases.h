#pragma once

#include <string>
#include <vector>

#include "variant_profile.h"

// Whole-file cases: each folder under root that holds "stdin" holds perhaps
// "extspec.txt" too, and the two files the generator must write for them. A
// folder without "stdin" holds another program's cases. (The quorvi
// command's cases are marked by "arguments" instead.)
//
// The expected files carry the banner lines of the default build settings;
// they are compared with the configured lines put in their place, so that a
// build with other settings still checks every other byte. With the
// environment variable QUORVI_REGENERATE=1 the runner writes what the program
// produced into the folders instead (review the diff before committing it).
std::vector<std::string> goldenCaseNames(const std::string& root, const std::string& marker = "stdin");

// file with the banner's configured lines in place of the default ones.
std::string withConfiguredBanner(const std::string& file);
void checkGoldenCase(const std::string& program, const std::string& caseFolder, const VariantProfile& profile);
