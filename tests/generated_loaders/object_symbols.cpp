/*
 * Runs nm through the shell into a listing beside the object, then parses that listing into a map
 * from name to type letter; a failed run yields only its messages.
 */
#include "object_symbols.h"

#include <cstdlib>

#include "program_run.h"

SymbolTable symbolsOf(const Compiler& compiler, const std::string& file, const std::string& options)
{
    const bool windows = compiler.platform == Platform::Windows;
    const std::string nm = windows ? MINGW_NM : NM;
    const std::string listing = file + ".symbols";
    // Errors go into the listing too, so the failure text can quote them.
    const std::string line = "'" + nm + "' -P " + options + " '" + file + "' > '" + listing + "' 2>&1";
    SymbolTable table;
    if (std::system(line.c_str()) != 0) {
        table.failure = "nm failed: " + readFile(listing);
        return table;
    }
    // "name type [value size]"
    for (const std::string& entry : linesOf(readFile(listing))) {
        const std::size_t blank = entry.find(' ');
        std::string name = entry.substr(0, blank);
        // Only one underscore goes: "__foo T 0 10" is stored as "_foo" with 'T'.
        if (windows && !name.empty() && name[0] == '_')
            name.erase(0, 1);
        // A repeated name keeps its last type.
        table.types[name] = blank + 1 < entry.size() ? entry[blank + 1] : '?';
    }
    return table;
}
