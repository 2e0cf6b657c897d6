/*
 * Holds one program-wide choice of wording and translates option names by it for messages; the
 * choice must be made before the first message that names an option.
 */
#include "option_words.h"

namespace {

OptionWords chosenWords = OptionWords::CommandLine;

struct Keyword {
    std::string_view option;
    std::string_view keyword;
};

// quorvi_add_*_loader's keyword for each option it passes.
constexpr Keyword kKeywords[] = {
    {"-o", "OUTPUT_DIR"},
    {"-e", "EXTENSIONS"},
    {"--gl-version", "VERSION"},
    {"--gles-version", "VERSION"},
    {"--skip-declared-in", "SKIP_DECLARED_IN"},
    {"--registry", "REGISTRY"},
    {"--profile", "PROFILE"},
    {"--probe", "PROBE"},
    {"--warn-unknown", "WARN_UNKNOWN_NAMES"},
    {"--classic-names", "CLASSIC_NAMES"},
    {"--debug", "DEBUG"},
};

}  // namespace

void useOptionWords(OptionWords words)
{
    chosenWords = words;
}

OptionWords usedOptionWords()
{
    return chosenWords;
}

// With CMake keywords chosen, "-e" gives "EXTENSIONS". The table is searched by option only, since
// both version options share the keyword VERSION and the way back would be ambiguous.
std::string optionWord(std::string_view option)
{
    if (chosenWords == OptionWords::CMakeKeywords) {
        for (const Keyword& entry : kKeywords) {
            if (entry.option == option)
                return std::string(entry.keyword);
        }
    }
    return std::string(option);
}
