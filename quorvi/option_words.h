#pragma once

#include <string>
#include <string_view>

// How quorvi's messages name its options. A command line is answered in its
// own words (--gl-version); the build step of the CMake functions, which
// passes --cmake-keywords, in the words its user wrote, the keywords of
// quorvi_add_gl_loader and its siblings (VERSION), so that a check both need
// lives here once.
enum class OptionWords { CommandLine, CMakeKeywords };

void useOptionWords(OptionWords words);
OptionWords usedOptionWords();

// option ("--gl-version", "-e") as the user wrote it; an option that has no
// keyword stays as it is.
std::string optionWord(std::string_view option);
