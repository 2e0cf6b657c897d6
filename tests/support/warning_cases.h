#pragma once

#include <string>

#include "program_run.h"
#include "variant_profile.h"

// A warning must leave the run as it was: a run whose input holds the cause
// of a warning is compared with a run whose input lacks it (or holds an
// equivalent that warns of nothing).
struct WarningCase {
    const char* what;
    ProgramInput warned;
    ProgramInput quiet;
    std::string warning;  // all of the warned run's standard error
};

// Expects the warned run to print exactly the warning and to exit with 0,
// the quiet run to print nothing, and both runs to write the same files.
void expectWarningAlone(const std::string& program, const VariantProfile& profile, const WarningCase& c);

// Where two texts part, in a few lines: their sizes and the first differing
// line of each with its line number. Empty when they are equal.
std::string firstDifference(const std::string& a, const std::string& b);
