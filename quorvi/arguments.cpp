/*
 * Turns the words after the program's name into a Request, or into nullopt with one reason in
 * problem. parseArguments() first settles how options are spelled in messages, then reads the
 * command word, then walks the remaining words once, sorting them into options and headers.
 * Options go to Parser, which shares the walk's index so that an option can take the following
 * word as its value. Checks on one option against the command happen as it is met; checks on
 * combinations wait until the walk is over, since options may come in either order. No file is
 * opened here.
 */
#include "arguments.h"

#include <cstdlib>
#include <set>

#include "option_words.h"

#include "name_selection.h"

// Kept in step by hand with commandNamed() and Parser::option(): an option listed for a command
// here has to be one that they accept for it. The separator "--" is accepted without being listed.
const char* const kQuorviUsage =
    "usage: quorvi gl HEADER [-o DIR] [--gl-version M.N] [-e NAME[,NAME...]]... [--extensions-file FILE]\n"
    "                        [--skip-declared-in FILE]... [--profile core|compatibility]\n"
    "                        [--registry GL_XML] [--probe] [--warn-unknown] [--classic-names] [--debug]\n"
    "       quorvi wgl HEADER [-o DIR] [-e NAME[,NAME...]]... [--extensions-file FILE]\n"
    "                         [--skip-declared-in FILE]... [--probe] [--warn-unknown] [--classic-names]\n"
    "       quorvi gles HEADER [HEADER...] [-o DIR] [--gles-version M.N] [-e NAME[,NAME...]]...\n"
    "                          [--extensions-file FILE] [--registry GL_XML] [--probe] [--warn-unknown]\n"
    "                          [--classic-names] [--debug]\n"
    "       quorvi egl HEADER [HEADER...] [-o DIR] [-e NAME[,NAME...]]... [--extensions-file FILE]\n"
    "                         [--probe] [--warn-unknown]\n"
    "       quorvi glx HEADER [-o DIR] [-e NAME[,NAME...]]... [--extensions-file FILE] [--probe]\n"
    "                         [--warn-unknown]\n"
    "       quorvi list HEADER [HEADER...] [--registry GL_XML] [--profile core|compatibility]\n"
    "       quorvi --help | --version\n";

// The adjacent literals join into one string, so each line needs its own \n; one left out would
// run two lines of the help together.
const char* const kQuorviHelp =
    "Generates a lazy-binding loader from a GL (quorvi.h, quorvi.c) or WGL\n"
    "(saldrin.h, saldrin.c) extension header of either layout, or from OpenGL ES\n"
    "headers (quorvi_es.h, quorvi_es.c), which are read in order as one: the core\n"
    "header (GLES3/gl32.h) and then GLES2/gl2ext.h. No name means every block of\n"
    "the headers. quorvi egl reads EGL/eglext.h (after EGL/egl.h for the EGL\n"
    "versions) into quorvi_egl.h, quorvi_egl.c; quorvi glx reads GL/glxext.h into\n"
    "quorvi_glx.h, quorvi_glx.c, both in quorvi's own form only. Files whose\n"
    "bytes do not change are not touched; nothing is written unless every check\n"
    "passes.\n"
    "\n"
    "  -o DIR                   write the files to DIR (default: .), made if missing\n"
    "  --gl-version M.N         want GL_VERSION_1_2 up to GL_VERSION_M_N (gl only)\n"
    "  --gles-version M.N       want GL_ES_VERSION_2_0 up to GL_ES_VERSION_M_N, M.N\n"
    "                           one of 2.0, 3.0, 3.1, 3.2 (gles only)\n"
    "  -e NAME[,NAME...]        want these blocks (blanks after a comma are read as\n"
    "                           part of it); may be given more than once\n"
    "  --extensions-file FILE   want the white-space separated block names of FILE;\n"
    "                           # starts a comment up to the end of its line\n"
    "  --skip-declared-in FILE  leave out the entry points that FILE declares as\n"
    "                           functions (the system's GL/gl.h); more than once\n"
    "                           (gl and wgl)\n"
    "  --profile core|compatibility\n"
    "                           the OpenGL profile (gl; default compatibility): core\n"
    "                           leaves out what the core profile of --gl-version (3.2\n"
    "                           or later) removes\n"
    "  --registry GL_XML        read the Khronos registry's gl.xml in place of the\n"
    "                           built-in table of which blocks offer which functions\n"
    "                           (gl, gles, list)\n"
    "  --probe                  also write the probe companion (quorvi_probe.h,\n"
    "                           quorvi_probe.c, saldrin_probe.h, saldrin_probe.c or\n"
    "                           quorvi_es_probe.h, quorvi_es_probe.c)\n"
    "  --warn-unknown           a wanted name that names no block is a warning\n"
    "  --classic-names          write the generators' form of the loader, each pointer\n"
    "                           named as its entry point (glGenBuffers), in place of\n"
    "                           quorvi's own (quorvi_glGenBuffers, and a macro of the\n"
    "                           entry point's name for it)\n"
    "  --debug                  add the debug form, compiled in with QUORVI_DEBUG: every\n"
    "                           GL error reported at the call that set it, with its\n"
    "                           arguments (gl and gles)\n"
    "  list HEADER...           print each block's name and the number of entry points\n"
    "                           a loader of it gets\n"
    "  --help, -h, help         print this text (also after a command)\n"
    "  --version                print the version\n"
    "\n"
    "The loaders' sources include \"SDL.h\". Compile them with -fvisibility=hidden, a GL\n"
    "loader and every file that includes quorvi.h also with -DNO_SDL_GLEXT, for SDL 2 and\n"
    "for SDL 3 (whose SDL.h is in the SDL3 folder of its include folder):\n"
    "  cc -fvisibility=hidden -DNO_SDL_GLEXT -c quorvi.c `pkg-config --cflags sdl2`\n"
    "  cc -fvisibility=hidden -DNO_SDL_GLEXT -c quorvi.c `pkg-config --cflags sdl3` \\\n"
    "     -I\"$(pkg-config --variable=includedir sdl3)/SDL3\"\n"
    "\n"
    "Exit status: 0 done (warnings allowed), 1 cannot write, 2 cannot read,\n"
    "3 a wanted name, the version or the header does not fit, 64 bad usage.\n";

// Puts versions in an order that plain integers compare: "3.2" gives 3 * 1000 + 2 = 3002 and
// "4.10" gives 4010, which is above "4.6" at 4006, where comparing the texts would put it below.
// The order holds while N stays under 1000.
long versionNumber(const std::string& version)
{
    // The first strtol stops at the dot by itself. The text must have a dot: without one, find()
    // gives npos, npos + 1 wraps to 0, and "3" would come out as 3003.
    return std::strtol(version.c_str(), nullptr, 10) * 1000 +
           std::strtol(version.c_str() + version.find('.') + 1, nullptr, 10);
}

namespace {

// Not in the help: the CMake functions' build step passes it (option_words.h).
const char* const kCMakeKeywordsOption = "--cmake-keywords";

// Splits a -e value at its commas, the blanks after a comma going with it
// ("A, B" is two names; "A B" stays one, which the checks refuse); empty
// pieces are dropped.
void appendNames(const std::string& value, std::vector<std::string>& names)
{
    // For "A, B": the first piece is [0, 1), begin moves to 2 and past the blank to 3, and the
    // second piece is [3, 4).
    std::size_t begin = 0;
    // With <=, a comma at the end leads to one more round with begin == size(), which finds an
    // empty piece; begin then becomes size() + 1 and the loop ends.
    while (begin <= value.size()) {
        std::size_t end = value.find(',', begin);
        if (end == std::string::npos)
            end = value.size();
        // Drops the pieces of "A,,B" and "A," that hold nothing, so a value of commas alone adds
        // no name. The caller detects that by the list's length.
        if (end > begin)
            names.push_back(value.substr(begin, end - begin));
        begin = end + 1;
        while (begin < value.size() && (value[begin] == ' ' || value[begin] == '\t'))
            ++begin;
    }
}

// The options of the commands that write a loader, for the hint of a
// mistyped one.
const char* const kOptions[] = {"-o", "-e", "--gl-version", "--gles-version", "--extensions-file",
                                "--skip-declared-in", "--registry", "--profile", "--probe", "--warn-unknown",
                                "--classic-names", "--debug", "--help"};

// "; did you mean --probe?" for an option one or two letters off a known one.
std::string optionHint(const std::string& argument)
{
    // Only the name is compared, without a joined value: "--porbe=x" is looked up as "--porbe".
    // Without a "=", substr() takes the whole argument.
    const std::string given = argument.substr(0, argument.find('='));
    // The first option near enough wins, so the order of kOptions decides between two that are
    // equally close. An option missing from that list is still parsed but never suggested.
    for (const char* option : kOptions) {
        // The two-letter options are passed over because nearly any short word is within two edits
        // of them: "-x" is one letter from both -o and -e.
        if (std::string(option).size() > 2 && editDistance(given, option, 2) <= 2)
            return std::string("; did you mean ") + option + "?";
    }
    return "";
}

bool isGlVersion(const std::string& text)
{
    // Needs digits on both sides of the first dot: "46", ".6" and "4." fail here. This also gives
    // versionNumber() the dot that it relies on.
    std::size_t dot = text.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == text.size())
        return false;
    // A second dot is no digit and is not at the index dot, so "3.2.1" fails here, as do signs and
    // blanks.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != dot && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    // 1.1 gives 1001 and is refused; 1.2 gives 1002 and is the lowest accepted.
    return versionNumber(text) >= 1002;
}

// The state of one walk over the arguments. It refers to the caller's list and problem text, so it
// must not outlive the parseArguments() call that makes it.
struct Parser {
    const std::vector<std::string>& arguments;
    std::string& problem;
    // Index of the word being read. value() moves it onto a value that stands as its own word, and
    // the loop in parseArguments() then steps past that.
    std::size_t i = 0;
    std::set<std::string> given;  // the single-valued options met so far

    // Whether the command is egl or glx, which do not take option: problem
    // then says why.
    bool windowSystemRefuses(const Request& request, const std::string& option, const std::string& why)
    {
        if (request.command != Command::Egl && request.command != Command::Glx)
            return false;
        problem = option + " is not for quorvi egl and glx: " + why;
        return true;
    }

    // The value of the option at arguments[i] ("--name VALUE" or "--name=VALUE"),
    // or nullopt when it is another option. A missing value, an option in
    // the value's place and a second value of an option that takes one
    // (all but -e and --skip-declared-in) are problems.
    std::optional<std::string> value(const std::string& name, bool& failed)
    {
        const std::string& argument = arguments[i];
        // Only long options take "=": "-o=out" is not read as -o. The "=" is part of the
        // comparison so that a longer option with the same beginning does not match.
        const bool joined = name.size() > 2 && argument.compare(0, name.size() + 1, name + "=") == 0;
        if (argument != name && !joined)
            return std::nullopt;
        // The name alone is recorded, so "--gl-version 3.2 --gl-version=3.3" counts as a repeat.
        // The two excepted options add to lists instead of replacing a value.
        if (name != "-e" && name != "--skip-declared-in" && !given.insert(name).second) {
            problem = optionWord(name) + " given twice";
            failed = true;
            return std::nullopt;
        }
        // A joined value is taken as it stands, even with a leading dash. An empty one, as in
        // "--profile=", falls through to the missing-value message.
        if (joined) {
            if (argument.size() > name.size() + 1)
                return argument.substr(name.size() + 1);
        } else if (i + 1 < arguments.size() && !arguments[i + 1].empty()) {
            const std::string& next = arguments[i + 1];
            // A lone "-" passes as a value. Anything longer with a leading dash is taken for an
            // option, so that "-o --probe" is reported instead of writing to a directory named
            // --probe.
            if (next.size() < 2 || next[0] != '-')
                return arguments[++i];
            problem = optionWord(name) + " needs a value, not the option " + next;
            failed = true;
            return std::nullopt;
        }
        problem = optionWord(name) + " needs a value";
        failed = true;
        return std::nullopt;
    }

    // Reads the option at arguments[i] into request. False means that problem holds the reason and
    // the parse has to stop.
    bool option(Request& request)
    {
        const std::string& argument = arguments[i];
        // The assignment's own value, true, doubles as the result "option taken". Repeating such a
        // switch changes nothing.
        if (argument == "--probe")
            return request.probe = true;
        if (argument == "--warn-unknown")
            return request.warnUnknown = true;
        if (argument == "--classic-names") {
            if (windowSystemRefuses(request, "--classic-names",
                                    "their loaders are in quorvi's own form only, so that no pointer takes the name "
                                    "of a libEGL or libGL function"))
                return false;
            return request.classicNames = true;
        }
        if (argument == kCMakeKeywordsOption)
            return true;  // taken before the parse
        if (argument == "--debug") {
            if (windowSystemRefuses(request, optionWord("--debug"), "their functions set no GL error for it to report"))
                return false;
            if (request.command == Command::Wgl) {
                problem = optionWord("--debug") + " is for quorvi gl and gles: WGL functions set no GL error for it to report";
                return false;
            }
            return request.debug = true;
        }
        // Shared by the value() calls below. After one fails, the later ones don't match the
        // argument and leave both failed and problem alone.
        bool failed = false;
        if (auto v = value("-o", failed)) {
            request.outputDir = *v;
            return true;
        }
        if (auto v = value("-e", failed)) {
            // "-e ," must not quietly mean every block.
            const std::size_t before = request.names.size();
            appendNames(*v, request.names);
            // Compared with the earlier length, not with zero, because a previous -e may already
            // have filled the list.
            if (request.names.size() == before)
                problem = optionWord("-e") + " needs a name";
            return request.names.size() != before;
        }
        // The value is read before the command is checked, so a missing value is reported ahead of
        // an option that doesn't suit the command.
        if (auto v = value("--gl-version", failed)) {
            if (request.command != Command::Gl) {
                problem = "--gl-version is for quorvi gl";
                if (request.command == Command::Gles)
                    problem += "; quorvi gles takes --gles-version";
                return false;
            }
            if (!isGlVersion(*v)) {
                problem = optionWord("--gl-version") + " must be M.N, 1.2 or later (got '" + *v + "')";
                return false;
            }
            // Both version options store here. They can't overwrite each other, since each is
            // refused for the other's command.
            request.version = *v;
            return true;
        }
        // Checked with the headers: a version there is not is a version that does not fit.
        if (auto v = value("--gles-version", failed)) {
            if (request.command != Command::Gles) {
                problem = "--gles-version is for quorvi gles";
                return false;
            }
            request.version = *v;
            return true;
        }
        if (auto v = value("--registry", failed)) {
            if (windowSystemRefuses(request, "--registry", "gl.xml does not describe EGL or GLX"))
                return false;
            if (request.command == Command::Wgl) {
                problem = "--registry is for quorvi gl, gles and list: gl.xml does not describe WGL";
                return false;
            }
            request.registryFile = *v;
            return true;
        }
        if (auto v = value("--profile", failed)) {
            if (request.command != Command::Gl && request.command != Command::List) {
                problem = "--profile is for quorvi gl and list: OpenGL ES and WGL have no profiles";
                return false;
            }
            if (*v != "core" && *v != "compatibility") {
                problem = optionWord("--profile") + " must be core or compatibility (got '" + *v + "')";
                return false;
            }
            request.coreProfile = *v == "core";
            return true;
        }
        if (auto v = value("--extensions-file", failed)) {
            request.extensionsFile = *v;
            return true;
        }
        if (auto v = value("--skip-declared-in", failed)) {
            // quorvi_es.h turns the GL ES headers' prototypes off: nothing can clash.
            if (request.command == Command::Gles || request.command == Command::Egl || request.command == Command::Glx) {
                problem = "--skip-declared-in is for quorvi gl and wgl";
                return false;
            }
            request.skipFiles.push_back(*v);
            return true;
        }
        // Reached when no option matched or when a value() call failed; in the second case problem
        // already has the more exact reason.
        if (!failed)
            problem = "unknown option " + argument + optionHint(argument);
        return false;
    }
};

std::optional<Command> commandNamed(const std::string& word)
{
    if (word == "gl")
        return Command::Gl;
    if (word == "wgl")
        return Command::Wgl;
    if (word == "gles")
        return Command::Gles;
    if (word == "egl")
        return Command::Egl;
    if (word == "glx")
        return Command::Glx;
    if (word == "list")
        return Command::List;
    if (word == "--help" || word == "-h" || word == "help")
        return Command::Help;
    if (word == "--version")
        return Command::Version;
    return std::nullopt;
}

}  // namespace

std::optional<Request> parseArguments(const std::vector<std::string>& arguments, std::string& problem)
{
    Request request;
    useOptionWords(OptionWords::CommandLine);
    // Runs ahead of the parse so that even the first error message uses the right spelling,
    // wherever the option stands. After "--" the same word would be a header's name.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == kCMakeKeywordsOption)
            useOptionWords(OptionWords::CMakeKeywords);
    }
    if (arguments.empty()) {
        problem = "no command given";
        return std::nullopt;
    }
    std::optional<Command> command = commandNamed(arguments[0]);
    if (!command) {
        problem = "unknown command " + arguments[0];
        return std::nullopt;
    }
    request.command = *command;
    const bool takesHeader = *command != Command::Help && *command != Command::Version;
    const bool takesHeaders = *command == Command::Gles || *command == Command::List || *command == Command::Egl;
    // Starts at 1, behind the command word.
    Parser parser{arguments, problem, 1, {}};
    bool optionsEnded = false;
    bool haveHeader = false;
    for (; parser.i < arguments.size(); ++parser.i) {
        const std::string& argument = arguments[parser.i];
        // A lone "-" and an empty word are not options, and neither is any word after "--".
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (isOption && argument == "--") {
            optionsEnded = true;
        } else if (isOption && takesHeader && (argument == "--help" || argument == "-h")) {
            // quorvi gl --help: the help, whatever else the line holds.
            Request help;
            help.command = Command::Help;
            // Returns a fresh Request, so nothing gathered so far goes along. Words are handled in
            // order: an option refused before this one has already ended the parse.
            return help;
        } else if (isOption && *command == Command::List && argument.rfind("--registry", 0) != 0 &&
                   argument.rfind("--profile", 0) != 0) {
            // list takes just --registry and --profile. They are matched by their beginning to let
            // "--registry=FILE" through; a longer word such as "--registryx" also gets through and
            // is then refused by Parser::option().
            problem = "unknown option " + argument + " for " + arguments[0];
            return std::nullopt;
        } else if (isOption && !takesHeader) {
            problem = "unknown option " + argument + " for " + arguments[0];
            return std::nullopt;
        } else if (isOption) {
            if (!parser.option(request))
                return std::nullopt;
        } else if (!takesHeader || (haveHeader && !takesHeaders)) {
            problem = "unexpected argument " + argument;
            return std::nullopt;
        } else if (argument.empty()) {
            problem = arguments[0] + " needs a HEADER";
            return std::nullopt;
        } else {
            // The order is kept because several headers are read as one, in the order given.
            request.headers.push_back(argument);
            haveHeader = true;
        }
    }
    if (takesHeader && !haveHeader) {
        problem = arguments[0] + " needs a HEADER";
        return std::nullopt;
    }
    if (request.debug && request.classicNames) {
        problem = optionWord("--debug") + " adds to quorvi's own form of the loader, not to " + optionWord("--classic-names");
        return std::nullopt;
    }
    // The core profile began with OpenGL 3.2.
    if (request.coreProfile && request.version && versionNumber(*request.version) < 3002) {
        problem = optionWord("--profile") + " core needs " + optionWord("--gl-version") + " 3.2 or later: OpenGL " +
                  *request.version + " has no core profile";
        return std::nullopt;
    }
    return request;
}
