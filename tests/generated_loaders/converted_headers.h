#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "variant_profile.h"

// The headers users have today, and the classic ones, each run through
// quorvi-classic before a generator reads it.

struct ConvertedHeader {
    const char* name;  // part of test names
    std::string path;  // empty when its folder was not found at configure time
    bool wgl;
    const char* absentHint;  // what to install where it is missing
};

const std::vector<ConvertedHeader>& convertedHeaders();

void PrintTo(const ConvertedHeader& header, std::ostream* out);

const VariantProfile& profileOf(const ConvertedHeader& header);
const char* generatorOf(const ConvertedHeader& header);

struct Conversion {
    int status = -1;
    std::string output;    // standard output: the classic-layout header
    std::string warnings;  // standard error
};

// quorvi-classic on the header file, with the further arguments as they stand.
Conversion convert(const std::string& path, const std::string& arguments);

// Why the test cannot run here, or empty when it can.
std::string missingFor(const ConvertedHeader& header);

// The GL ES headers of Debian's libgles-dev, each alone and as the pairs a
// user converts into one loader: a core header, then gl2ext.h.
struct EsHeaderSet {
    const char* name;                // part of test names
    std::vector<std::string> paths;  // in the order quorvi-classic converts them
};

const std::vector<EsHeaderSet>& esHeaderSets();

void PrintTo(const EsHeaderSet& set, std::ostream* out);

// quorvi-classic on the headers, converted in order into one stream.
Conversion convert(const std::vector<std::string>& paths, const std::string& arguments);

// The headers one after the other, as the tests' own reader takes them.
std::string concatenated(const EsHeaderSet& set);

std::string missingFor(const EsHeaderSet& set);
