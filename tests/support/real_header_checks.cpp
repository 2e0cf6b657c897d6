#include "real_header_checks.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "program_run.h"

namespace fs = std::filesystem;

std::vector<std::string> declaredPointerTypes(const std::string& headerBody)
{
    static const std::regex declaration(R"(^extern (\S+) [^\n]*;$)", std::regex::multiline);
    std::vector<std::string> types;
    for (std::sregex_iterator it(headerBody.begin(), headerBody.end(), declaration), end; it != end; ++it)
        types.push_back((*it)[1]);
    return types;
}

int countLinesStartingWith(const std::string& text, const std::string& prefix)
{
    int count = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text.compare(start, prefix.size(), prefix) == 0)
            ++count;
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

std::vector<std::string> blockNames(const std::string& header, const std::string& prefix)
{
    const std::regex start("#ifndef (" + prefix + "\\w*)\n#define " + prefix + "\\w* 1\n");
    std::vector<std::string> names;
    for (std::sregex_iterator it(header.begin(), header.end(), start), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string compileQuietly(const std::string& command, const std::string& file, const std::string& options)
{
    const std::string log = file + ".compile.log";
    const std::string line = command + " -Wall -Wextra -Werror " + options + " -c '" + file + "' -o '" + file +
                             ".o' > '" + log + "' 2>&1";
    int status = std::system(line.c_str());
    std::string messages = readFile(log);
    if (status != 0 && messages.empty())
        messages = "the compiler failed without a message: " + line;
    return status == 0 ? "" : messages;
}

std::string includeFolderWith(const std::string& header, const std::string& relativeName)
{
    const fs::path folder = makeScratchDirectory();
    fs::create_directories((folder / relativeName).parent_path());
    fs::create_symlink(header, folder / relativeName);
    fs::copy_file(fs::path(MINIMAL_SDL_DIR) / "SDL.h", folder / "SDL.h");
    return folder.string();
}
