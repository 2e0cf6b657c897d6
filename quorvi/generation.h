#pragma once

#include <string>
#include <vector>

#include "debug_names.h"
#include "variant_table.h"

// A generator and the classic text it reads.
struct GeneratorRun {
    GeneratorEntry generator;
    const std::string* classicText;
    const DebugNames* debug = nullptr;  // the loader's debug form, when asked for
};

// Runs each generator in this process, one after the other, in workFolder,
// as the programs run: extspec.txt holds names, one a line (none: every
// block), and standard input is the generator's classic text, written there
// as quorvi-classic -o writes it. Each run starts from the core's initial state.
// The generated files stay in workFolder. Returns false after the first
// generator that failed (it has said why) or when the folder could not be
// used (error says why).
bool generateIn(const std::string& workFolder, const std::vector<std::string>& names,
                const std::vector<GeneratorRun>& runs, std::string& error);

// The files that generateIn may leave in the work folder besides the outputs.
extern const char* const kWantedListFile;
extern const char* const kClassicHeaderFile;
