// The built quorvi end to end: its files with --classic-names against those
// of the pipe quorvi-classic | quorvigen (or saldringen, quorvigen-es, and the
// probe generators), and
// each mistake refused with its message and status, the output folder's files
// untouched, time stamps included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "classic_run.h"
#include "program_run.h"
#include "text_difference.h"

namespace fs = std::filesystem;

namespace {

// These paths are absolute, so headerPath takes them unchanged instead of looking among the shared
// headers, and the tests can paste them straight into arguments and expected messages.
const std::string kGlext = "/usr/include/GL/glext.h";
const std::string kGl = "/usr/include/GL/gl.h";
const std::string kGles2 = "/usr/include/GLES2/gl2.h";
const std::string kGles3 = "/usr/include/GLES3/gl3.h";
const std::string kGles32 = "/usr/include/GLES3/gl32.h";
const std::string kGles2ext = "/usr/include/GLES2/gl2ext.h";

// One answer stands for the whole GL ES group: a single missing header of the four turns off the
// cases of each caller, even those that name another header. The first one missing is printed and
// nothing fails, so a machine without these headers still passes.
bool haveEsHeaders()
{
    for (const std::string& path : {kGles2, kGles3, kGles32, kGles2ext}) {
        if (!fs::is_regular_file(path)) {
            std::cout << "skipped the GL ES cases: " << path << " is missing (install libgles-dev)\n";
            return false;
        }
    }
    return true;
}

// The run takes place in dir, so relative names such as "out" or "names.txt" in the arguments are
// looked up there. The arguments are shell text: a caller puts a path in single quotes where it
// may hold a space.
ShellRun quorvi(const std::string& dir, const std::string& arguments)
{
    return runIn(dir, QUORVI, "{} " + arguments, "");
}

// A header by name: a shared registry header or a system one; nullopt when
// it is not on this machine.
std::optional<std::string> headerPath(const std::string& name)
{
    // A leading slash marks a full path. "glext-v34.h" becomes SHARED_HEADERS/glext-v34.h, while
    // "/usr/include/GL/gl.h" stays as it is. An empty name would give the folder itself, which is
    // no regular file, and so nullopt.
    std::string path = name[0] == '/' ? name : std::string(SHARED_HEADERS) + "/" + name;
    return fs::is_regular_file(path) ? std::optional<std::string>(path) : std::nullopt;
}

// The generator that quorvi's command runs.
std::string generatorOf(const std::string& command)
{
    // The fallback for a command that is neither wgl nor gles is QUORVIGEN. The comparison with
    // the pipe asks for gl, wgl and gles; the egl and glx commands refuse --classic-names, so they
    // have no place here.
    if (command == "wgl")
        return SALDRINGEN;
    return command == "gles" ? QUORVIGEN_ES : QUORVIGEN;
}

// What the pipe writes in a folder of its own: the generators' files by name.
std::map<std::string, std::string> pipeFiles(const std::string& quorviCommand, const std::string& classicArguments,
                                             const std::string& wantedList, bool probe)
{
    // A new folder for each call keeps the pipe's files apart from quorvi's own, and lets the
    // relative names extspec.txt and classic.h be found by the steps of the shell command.
    const std::string dir = makeScratchDirectory();
    // Written even when the list is empty: the cases use an empty list for "every block wanted".
    writeFile(dir + "/extspec.txt", wantedList);
    const std::string generator = generatorOf(quorviCommand);
    // The steps are joined by "&&", so a failing quorvi-classic leaves the generator unrun and its
    // status reaches the check below. The generator reads classic.h on standard input.
    std::string command = "'" + std::string(QUORVI_CLASSIC) + "' " + classicArguments + " -o classic.h && {} < classic.h";
    // The companion's generator is found by its name, the loader generator's path with "-probe"
    // added, and reads the same classic.h. That way both outputs describe the same set of blocks.
    if (probe)
        command += " && '" + generator + "-probe' < classic.h";
    ShellRun run = runIn(dir, generator, command, "");
    // An EXPECT, since ASSERT macros return without a value and cannot stand in a function that
    // returns a map. After a failure the map may lack files, which the caller's comparison then
    // reports too.
    EXPECT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The folder also holds extspec.txt, classic.h and what the run leaves behind. Taking just
        // the names that begin with a generator's prefix keeps those out of the count the caller
        // compares.
        if (name.rfind("quorvi", 0) == 0 || name.rfind("saldrin", 0) == 0)
            files[name] = readFile(entry.path().string());
    }
    return files;
}

// Keys are bare file names, so sets written in two different folders can be compared directly.
// Each entry is read as a file; the folders given here hold no subfolders.
std::map<std::string, std::string> filesIn(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] = readFile(entry.path().string());
    return files;
}

// A companion's source without the bodies of its lack functions.
std::string withoutLackBodies(const std::string& text)
{
    // A walk over the lines with one flag. For "static void quorvi_lack_a(void)", "{", "    x();",
    // "}" it keeps the first, second and last lines and drops the call, so two companions compare
    // equal when just their bodies differ. The names and the order of the functions still count.
    std::string out;
    bool inLack = false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        // On a last line without a line end, find gives npos and min turns it into the text's
        // size. begin then becomes size + 1 and the loop stops. The line still gets its "\n"
        // below, so a missing final line end makes no difference between two texts.
        std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        // rfind with position 0 can match just at the start of the line, so an indented line or a
        // call to such a function does not open a body. In the same way a body ends at a "}" in
        // the first column; an indented one belongs to the body and is dropped.
        if (line.rfind("static void quorvi_lack_", 0) == 0)
            inLack = true;
        else if (inLack && line == "}")
            inLack = false;
        else if (inLack && line != "{")
            continue;
        out += line + "\n";
    }
    return out;
}

// Each case runs twice, through quorvi with --classic-names and through the pipe, and the two sets
// of files must agree in number, names and text. The case has to say the same thing in two
// languages: quorvi's options on one side, quorvi-classic's options and a list of block names on
// the other.
TEST(QuorviProgram, WritesWhatThePipeWrites)
{
    struct Case {
        // Also picks the generator of the pipe, through generatorOf.
        std::string command;
        std::vector<std::string> headers;
        std::string options;          // quorvi's, after the headers
        std::string classicOptions;   // quorvi-classic's, before the headers
        std::string wantedList;       // extspec.txt for the pipe
        // Must be true exactly when options holds --probe. Otherwise one side writes a companion
        // that the other lacks, and the file counts differ.
        bool probe;
        // Empty means that no names.txt is written. The default lets the other cases leave this
        // field out.
        std::string namesFile = {};   // names.txt in quorvi's folder, for --extensions-file
    };
    // The pipe has no version option, so its list spells out what quorvi derives from one:
    // "--gl-version 2.1" becomes the blocks GL_VERSION_1_2 up to GL_VERSION_2_1, each lower
    // version included, beside the names given with -e. A new case with a version needs the whole
    // run of blocks in its list.
    std::vector<Case> cases = {
        {"gl", {"glext-v34.h"}, "", "", "", false},  // classic layout, every block
        {"gl", {"glext-modern.h"}, "-e GL_ARB_debug_output,GL_ARB_bindless_texture --probe", "",
         "GL_ARB_debug_output\nGL_ARB_bindless_texture\n", true},
        {"gl", {"glext-modern.h"}, "--gl-version 2.1 -e GL_ARB_debug_output", "",
         "GL_ARB_debug_output\nGL_VERSION_1_2\nGL_VERSION_1_3\nGL_VERSION_1_4\nGL_VERSION_1_5\nGL_VERSION_2_0\n"
         "GL_VERSION_2_1\n", false},
        {"gl", {"glext-modern.h"}, "--gl-version 1.2", "", "GL_VERSION_1_2\n", false},  // the lowest version
        // Lines ended by CR LF, as an editor on Windows writes them.
        {"gl", {"glext-modern.h"}, "--extensions-file names.txt", "", "GL_ARB_debug_output\nGL_ARB_bindless_texture\n", false,
         "GL_ARB_debug_output\r\nGL_ARB_bindless_texture\r\n"},
        {"gl", {kGlext}, "--skip-declared-in " + kGl + " --probe", "--skip-declared-in " + kGl, "", true},
        {"gl", {kGlext}, "--skip-declared-in " + kGl + " --gl-version 3.3", "--skip-declared-in " + kGl,
         "GL_VERSION_1_2\nGL_VERSION_1_3\nGL_VERSION_1_4\nGL_VERSION_1_5\nGL_VERSION_2_0\nGL_VERSION_2_1\n"
         "GL_VERSION_3_0\nGL_VERSION_3_1\nGL_VERSION_3_2\nGL_VERSION_3_3\n", false},
        {"wgl", {"wglext-v17.h"}, "", "", "", false},  // classic layout
        {"wgl", {"wglext-modern.h"}, "-e WGL_EXT_swap_control -e WGL_ARB_pixel_format --probe", "",
         "WGL_EXT_swap_control\nWGL_ARB_pixel_format\n", true},
    };
    if (haveEsHeaders()) {
        // Every block of two headers; a version and an extension; GL ES 2.0 alone.
        cases.push_back({"gles", {kGles32, kGles2ext}, "", "", "", false});
        // Versions add up here as well, starting at 2.0: "--gles-version 3.0" asks for
        // GL_ES_VERSION_2_0 and GL_ES_VERSION_3_0. GL_OES_mapbuffer comes from the second header,
        // so this case also covers a choice made across two headers.
        cases.push_back({"gles", {kGles3, kGles2ext}, "--gles-version 3.0 -e GL_OES_mapbuffer --probe", "",
                         "GL_OES_mapbuffer\nGL_ES_VERSION_2_0\nGL_ES_VERSION_3_0\n", true});
        cases.push_back({"gles", {kGles2}, "--gles-version 2.0", "", "GL_ES_VERSION_2_0\n", false});
    }
    for (const Case& c : cases) {
        std::string headers;
        for (const std::string& name : c.headers) {
            std::optional<std::string> header = headerPath(name);
            if (!header) {
                std::cout << "skipped " << name << ": not on this machine\n";
                // Dropping the headers already gathered makes the check after the loop skip the
                // whole case. Running with some of its headers would compare something the case
                // does not describe.
                headers.clear();
                break;
            }
            // The leading space lets this string follow a command or an option directly, as both
            // runs below do.
            headers += " '" + *header + "'";
        }
        if (headers.empty())
            continue;
        // Names the case in each failure that follows, since they all come from the same lines of
        // the loop.
        SCOPED_TRACE(c.command + headers + " " + c.options);
        const std::string dir = makeScratchDirectory();
        if (!c.namesFile.empty())
            writeFile(dir + "/names.txt", c.namesFile);
        // The generators write only the classic names; quorvi's own form has
        // golden cases of its own (own_form_golden_test.cpp).
        ShellRun run = quorvi(dir, c.command + headers + " -o out --classic-names " + c.options);
        // Without a successful run there may be no out folder, and listing it below would throw.
        // The ASSERT ends the test before that.
        ASSERT_EQ(run.status, 0) << run.err;
        std::map<std::string, std::string> expected = pipeFiles(c.command, c.classicOptions + headers, c.wantedList, c.probe);
        std::map<std::string, std::string> actual = filesIn(dir + "/out");
        // The loop below walks the expected names only, so an extra file from quorvi would go
        // unseen there. Equal counts together with a match for each expected name leave no room
        // for one.
        ASSERT_EQ(actual.size(), expected.size());
        // actual[name] makes an empty text for a file quorvi did not write, so a wrong name shows
        // up as a difference in text, not as a crash.
        for (const auto& [name, text] : expected) {
            // With every block wanted, the registry gives the extensions taken
            // into the core their functions back in the companion: only what
            // its lack functions point at missing stubs may differ.
            if (c.wantedList.empty() && name == "quorvi_probe.c")
                EXPECT_TRUE(sameText(withoutLackBodies(actual[name]), withoutLackBodies(text))) << name;
            else
                EXPECT_TRUE(sameText(actual[name], text)) << name;
        }
    }
}

// An output folder that holds a loader made a day ago.
struct Folder {
    // The order of these members matters: out is built from dir, and members are initialised in
    // the order they are declared.
    std::string dir = makeScratchDirectory();
    std::string out = dir + "/out";
    // File name to the text and time stamp it had when makeLoader finished; expectUntouched
    // compares the folder with this.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> before;

    // Fills out with a loader and its companion for GL_ARB_debug_output, then ages and records
    // each file. Call it once before the run under test. It returns void because the ASSERT inside
    // needs that.
    void makeLoader(const std::string& header)
    {
        ShellRun run = quorvi(dir, "gl '" + header + "' -o out -e GL_ARB_debug_output --probe");
        ASSERT_EQ(run.status, 0) << run.err;
        for (const auto& entry : fs::directory_iterator(out)) {
            // A day back, so that a file written again gets a clearly different stamp even where
            // the file system keeps coarse times. With fresh stamps, a rewrite within the same
            // tick could pass for an untouched file.
            const auto old = entry.last_write_time() - std::chrono::hours(24);
            fs::last_write_time(entry.path(), old);
            before[entry.path().filename().string()] = {readFile(entry.path().string()), old};
        }
    }

    // Compares names, texts and stamps with what makeLoader recorded. A rewrite with the same text
    // is caught by the stamp alone.
    void expectUntouched() const
    {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(out)) {
            const std::string name = entry.path().filename().string();
            ++count;
            auto found = before.find(name);
            // Has to stop here for a name that was not recorded, as the next lines read through
            // the iterator.
            ASSERT_NE(found, before.end()) << "new file " << name;
            EXPECT_TRUE(sameText(readFile(entry.path().string()), found->second.first)) << name;
            EXPECT_EQ(entry.last_write_time(), found->second.second) << name << "'s time stamp";
        }
        // The loop sees just the files that are there, so a deleted one is noticed by this count
        // alone.
        EXPECT_EQ(count, before.size());
    }
};

// Builds one table of mistakes from several groups, some added only if their headers are
// installed, then runs each row in a fresh folder that already holds a loader. A row passes when
// the status and message fit, the old loader is untouched and nothing new lies beside it.
TEST(QuorviProgram, AMistakeWritesNothingAndSaysWhy)
{
    std::optional<std::string> modern = headerPath("glext-modern.h");
    if (!modern)
        GTEST_SKIP() << "glext-modern.h is not among the shared headers";
    std::optional<std::string> wglHeader = headerPath("wglext-modern.h");
    struct Case {
        // The last loop replaces a free-standing "H" here and in message by the header's path,
        // which is not known when the table is written.
        std::string arguments;  // "H" stands for the GL header
        int status;
        std::string message;
        // False means that message may stand anywhere in standard error, so a row can give just
        // the telling part.
        bool alone = false;            // the message is the whole of standard error
        std::string fixtureName = {};  // a file written in the folder of the run
        std::string fixtureText = {};
    };
    // Two blocks that define their own names and nothing else, hence "none of its 2 blocks holds
    // one" in the rows that use this text.
    const std::string tokensOnly = "#ifndef GL_A\n#define GL_A 1\n#endif\n#ifndef GL_B\n#define GL_B 1\n#endif\n";
    // One block with one function, glA, as prototype and pointer type. Given both as the header
    // and to --skip-declared-in, it declares its sole entry point away, which leads to the "its
    // one block holds none" message.
    const std::string oneEntry = "#ifndef GL_A\n#define GL_A 1\n#ifdef GL_GLEXT_PROTOTYPES\n"
                                 "GLAPI void APIENTRY glA (void);\n#endif\ntypedef void (APIENTRYP PFNGLAPROC) (void);\n"
                                 "#endif\n";
    // The statuses in this table follow the kind of mistake: 1 when the output cannot be written,
    // 2 when a file cannot be read, 3 when a header, name or version does not fit, and 64 when an
    // option is refused. A version can fall on either side: "--gl-version 3" has the wrong form
    // and gives 64, while 9.9 is well formed but absent from the header and gives 3.
    std::vector<Case> cases = {
        {"gl /no/such/glextt.h -o out", 2, "quorvi: cannot read /no/such/glextt.h: No such file or directory"},
        {"gl H -o out --skip-declared-in /no/gl.h", 2, "quorvi: cannot read /no/gl.h: "},
        {"gl H -o out --extensions-file /no/names.txt", 2, "quorvi: cannot read /no/names.txt: "},
        {"gl H -o out -e ARB_debug_output", 3,
         "names no block of H; the header has GL_ARB_debug_output\n"
         "quorvi: nothing written; 'quorvi list H' prints the block names"},
        {"gl H -o out -e GL_ARB_Debug_Output", 3, "; did you mean GL_ARB_debug_output?"},
        {"gl H -o out -e WGL_EXT_swap_control", 3, "; WGL_ names are for quorvi wgl"},
        {"gl H -o out --gl-version 9.9", 3,
         "quorvi: --gl-version 9.9: H has no block GL_VERSION_9_9 (its newest is GL_VERSION_4_6)\n", true},
        {"gl H -o out --gl-version 3", 64, "quorvi: --gl-version must be M.N, 1.2 or later (got '3')\nusage: quorvi gl"},
        {"wgl H -o out", 3, "H gives quorvi wgl no entry point: it is a GL header (its blocks are GL_ ones), which quorvi gl reads"},
        {"gl H -o out/quorvi.c", 1, "quorvi: cannot write to out/quorvi.c: it is a file, not a folder; give -o a folder"},
        {"gl H -o out/quorvi.c/sub", 1,
         "quorvi: cannot write to out/quorvi.c/sub: out/quorvi.c is a file, not a folder; give -o a path through folders"},
        // The folder NEW that -o made is taken away again.
        {"gl H -o NEW/" + std::string(300, 'n'), 1, "quorvi: cannot write to NEW/nnn"},
        {"gl H -o out --registry /no/gl.xml", 2, "quorvi: cannot read /no/gl.xml: No such file or directory"},
        {"gl H -o out --registry H", 2, "quorvi: cannot read H as the registry's gl.xml: "},
        {"gl H -o out --profile core --gl-version 3.0", 64, "--profile core needs --gl-version 3.2 or later"},
        // The header's first line is a block's start.
        {"gl fixture.h -o out", 3, "quorvi: fixture.h gives quorvi gl no entry point: it is an EGL header", false,
         "fixture.h", "#ifndef EGL_KHR_a\n#define EGL_KHR_a 1\n#endif\n"},
        {"gl fixture.h -o out", 3, "quorvi: fixture.h gives quorvi gl no entry point: none of its 2 blocks holds one\n",
         true, "fixture.h", tokensOnly},
        {"gl fixture.h -o out --skip-declared-in fixture.h", 3,
         "quorvi: fixture.h gives quorvi gl no entry point: its one block holds none that the --skip-declared-in "
         "files do not declare\n",
         true, "fixture.h", oneEntry},
        // A header named as the core header that gives nothing: a slip for glext.h.
        {"gl gl.h -o out", 3,
         "quorvi: gl.h gives quorvi gl no entry point: it is named like gl.h, the OpenGL core header; quorvi gl reads "
         "the extension header glext.h\n",
         true, "gl.h", tokensOnly},
    };
    if (wglHeader)
        cases.push_back({"gl '" + *wglHeader + "' -o out", 3, "which quorvi wgl reads"});

    // What a command refuses, quorvi list refuses with the same words and
    // status: a file that is no header, the core header, a loader and a
    // companion that quorvi wrote, of its own form and of the generators'.
    const std::string classicDir = makeScratchDirectory();
    // No -o here, so the files land in classicDir itself, where the rows below look for them. The
    // ASSERT matters: if these files were missing, the rows would meet a message about an
    // unreadable file instead.
    ASSERT_EQ(quorvi(classicDir, "gl '" + *modern + "' --classic-names --probe -e GL_KHR_debug").status, 0);
    // One entry becomes two rows below, one for the command and one for quorvi list, with the same
    // status and message.
    struct Refused {
        std::string command;
        std::string headers;
        std::string message;
        // When it is not empty, headers must be a single plain file name, because it is also used
        // as the name of the file to write.
        std::string fixtureText = {};  // of the file the headers name, when one is written
    };
    const std::string generated = " gives quorvi gl no entry point: it is a generated loader or probe companion, "
                                  "not a header to make one from; quorvi gl reads an extension header such as glext.h";
    std::vector<Refused> refused = {
        {"gl", "passwd", "quorvi: passwd gives quorvi gl no entry point: it has no GL_ block; quorvi gl reads an "
                         "extension header such as glext.h", "root:x:0:0:root:/root:/bin/sh\n"},
    };
    // "out/quorvi.h" is relative and means the loader that makeLoader puts in each row's own
    // folder, in quorvi's own form. The two full paths are the classic loader and companion made
    // above, so both forms have to be recognised.
    for (const std::string& file : {std::string("out/quorvi.h"), classicDir + "/quorvi.h", classicDir + "/quorvi_probe.h"})
        refused.push_back({"gl", file, "quorvi: " + file + generated});
    const std::string eglext = "/usr/include/EGL/eglext.h";
    if (fs::is_regular_file(kGl))
        refused.push_back({"gl", kGl, "quorvi: " + kGl + " is not an extension header: it looks like gl.h, the OpenGL "
                                      "core header; quorvi gl reads the extension header glext.h"});
    // Every header given to quorvi gles is a GL ES header.
    if (haveEsHeaders() && fs::is_regular_file(eglext))
        refused.push_back({"gles", kGles3 + " " + eglext,
                           "quorvi: " + eglext + " gives quorvi gles no entry point: it is an EGL header (its blocks are EGL_ ones), "
                           "which quorvi egl reads"});
    for (const Refused& r : refused) {
        // The list form names no command, yet the message expected of it still says "quorvi gl" or
        // "quorvi gles". quorvi list must therefore work out from the headers which command to
        // speak of.
        for (const std::string& arguments : {r.command + " " + r.headers + " -o out", "list " + r.headers})
            cases.push_back({arguments, 3, r.message, false, r.fixtureText.empty() ? "" : r.headers, r.fixtureText});
    }
    // The window systems' headers, and their names, given to the other commands.
    const struct {
        // Serves both as the argument and as the test of whether the row can run on this machine.
        const char* header;
        // May carry options after the command's name. The header is put after them, so these rows
        // also cover options given before the header.
        const char* command;
        const char* message;
    } windowSystemCases[] = {
        {"/usr/include/EGL/eglext.h", "gl",
         "gives quorvi gl no entry point: it is an EGL header (its blocks are EGL_ ones), which quorvi egl reads"},
        {"/usr/include/GL/glxext.h", "gl",
         "gives quorvi gl no entry point: it is a GLX header (its blocks are GLX_ ones), which quorvi glx reads"},
        {"/usr/include/EGL/eglext.h", "glx",
         "gives quorvi glx no entry point: it is an EGL header (its blocks are EGL_ ones), which quorvi egl reads"},
        {"/usr/include/GL/glxext.h", "egl",
         "gives quorvi egl no entry point: it is a GLX header (its blocks are GLX_ ones), which quorvi glx reads"},
        {"/usr/include/GL/glxext.h", "glx -e EGL_KHR_fence_sync",
         "names no block of /usr/include/GL/glxext.h; EGL_ names are for quorvi egl"},
        {"/usr/include/EGL/eglext.h", "egl -e GLX_ARB_create_context",
         "names no block of /usr/include/EGL/eglext.h; GLX_ names are for quorvi glx"},
        {"/usr/include/EGL/eglext.h", "egl -e GL_ARB_sync", "; GL_ names are for quorvi gl"},
        {"/usr/include/EGL/eglext.h", "egl -e EGL_KHR_fence_snyc", "; did you mean EGL_KHR_fence_sync?"},
        {"/usr/include/EGL/eglext.h", "egl --classic-names",
         "quorvi: --classic-names is not for quorvi egl and glx: their loaders are in quorvi's own form only"},
        {"/usr/include/GL/glxext.h", "glx --registry H", "quorvi: --registry is not for quorvi egl and glx"},
    };
    // These two rows need nothing but the shared GL header, so they stand outside the loop that
    // checks for the window systems' headers.
    cases.push_back({"gl H -o out -e EGL_KHR_fence_sync", 3, "; EGL_ names are for quorvi egl"});
    cases.push_back({"gl H -o out -e GLX_ARB_create_context", 3, "; GLX_ names are for quorvi glx"});
    for (const auto& c : windowSystemCases) {
        // The status is derived from the message: one that begins with "quorvi: --" complains
        // about an option and means 64, any other means 3. So "quorvi: --registry is not for
        // quorvi egl and glx" expects 64 and "; GL_ names are for quorvi gl" expects 3. A new row
        // has to fit this rule.
        if (fs::is_regular_file(c.header))
            cases.push_back({std::string(c.command) + " " + c.header + " -o out",
                             std::string(c.message).rfind("quorvi: --", 0) == 0 ? 64 : 3, c.message});
    }
    if (haveEsHeaders()) {
        // The two paths are joined by a space as in a command line. Messages that name the headers
        // join them with ", " and so build their text from the two constants; the "quorvi list"
        // hint repeats the spaced form.
        const std::string es = kGles3 + " " + kGles2ext;  // the headers of the messages
        const std::vector<Case> esCases = {
            {"gles " + kGlext + " -o out", 3,
             kGlext + " gives quorvi gles no entry point: it is a GL header (its prototypes are GLAPI ones), "
                      "which quorvi gl reads"},
            {"gles " + es + " H -o out", 3, "H gives quorvi gles no entry point: it is a GL header"},
            {"gl " + kGles2ext + " -o out", 3,
             kGles2ext + " gives quorvi gl no entry point: it is a GL ES header (its prototypes are GL_APICALL "
                         "ones), which quorvi gles reads"},
            {"gles " + kGles3 + " /no/gl2ext.h -o out", 2, "quorvi: cannot read /no/gl2ext.h: "},
            {"gles " + es + " -o out --gles-version 3.2", 3,
             "--gles-version 3.2: " + kGles3 + ", " + kGles2ext +
                 " has no block GL_ES_VERSION_3_2 (its newest is GL_ES_VERSION_3_0); GLES3/gl32.h has it"},
            {"gles " + es + " -o out --gles-version 3.3", 3, "--gles-version 3.3: the versions are 2.0, 3.0, 3.1 or 3.2"},
            {"gles " + es + " -o out --gles-version 3", 3, "--gles-version 3: the versions are"},
            {"gles " + es + " -o out -e GL_VERSION_3_0", 3,
             "; GL_VERSION_M_N blocks are for quorvi gl; the header has GL_ES_VERSION_3_0"},
            {"gles " + es + " -o out -e GL_ARB_debug_output", 3,
             "'GL_ARB_debug_output' names no block of " + kGles3 + ", " + kGles2ext +
                 "; not in these OpenGL ES headers: a desktop OpenGL extension is for quorvi gl\n"
                 "quorvi: nothing written; 'quorvi list " + es + "' prints the block names"},
            {"gles " + es + " -o out -e OES_mapbuffer", 3, "; the header has GL_OES_mapbuffer"},
            {"gles " + es + " -o out -e GL_OES_mapbufer", 3, "; did you mean GL_OES_mapbuffer?"},
            {"gl H -o out -e GL_ES_VERSION_3_0", 3, "; GL_ES_VERSION_M_N blocks are for quorvi gles"},
            {"gles " + es + " -o out --gl-version 3.0", 64, "--gl-version is for quorvi gl; quorvi gles takes --gles-version"},
            {"gles " + es + " -o out --skip-declared-in " + kGl, 64, "--skip-declared-in is for quorvi gl and wgl"},
            {"gl H -o out --gles-version 3.0", 64, "--gles-version is for quorvi gles"},
        };
        cases.insert(cases.end(), esCases.begin(), esCases.end());
    }
    // A copy, since the loop below rewrites the arguments and the message in place.
    for (Case c : cases) {
        for (std::string* text : {&c.arguments, &c.message}) {
            // The search goes on from at + 1, past the start of the path just put in, so it always
            // moves forward and ends.
            for (std::size_t at = text->find('H'); at != std::string::npos; at = text->find('H', at + 1)) {
                // Replaces "H" only as a word of its own: at the start or after a space, and
                // before the end, a space, ";" or "'". "gl H -o out" and "'quorvi list H'" are
                // changed, while the H in "GL_KHR_debug" stays because a letter comes before it. A
                // message that puts other punctuation after H needs that character added here.
                if ((at == 0 || (*text)[at - 1] == ' ') && (at + 1 == text->size() || (*text)[at + 1] == ' ' ||
                                                            (*text)[at + 1] == ';' || (*text)[at + 1] == '\''))
                    text->replace(at, 1, *modern);
            }
        }
        SCOPED_TRACE(c.arguments);
        Folder folder;
        // Made anew for each row, so a row that damages the folder cannot spoil the ones after it.
        folder.makeLoader(*modern);
        // Goes beside out, not into it: the arguments name it relative to the folder of the run,
        // and a file in out would count as new in expectUntouched.
        if (!c.fixtureName.empty())
            writeFile(folder.dir + "/" + c.fixtureName, c.fixtureText);
        ShellRun run = quorvi(folder.dir, c.arguments);
        EXPECT_EQ(run.status, c.status);
        // The exact comparison also rules out further warnings or a second message; the other form
        // would let them pass.
        if (c.alone)
            EXPECT_EQ(run.err, c.message);
        else
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        folder.expectUntouched();
        // Catches leftovers that expectUntouched cannot see, such as a work folder, or the folder
        // NEW from the row whose 300-letter name is too long to be made.
        std::set<std::string> beside;  // nothing beside the output folder either
        for (const auto& entry : fs::directory_iterator(folder.dir))
            beside.insert(entry.path().filename().string());
        // stdin, stdout and stderr are the files that the run itself leaves in its folder; out
        // comes from makeLoader.
        std::set<std::string> expected{"out", "stdin", "stdout", "stderr"};
        if (!c.fixtureName.empty())
            expected.insert(c.fixtureName);
        EXPECT_EQ(beside, expected);
    }
}

TEST(QuorviProgram, UnchangedFilesKeepTheirTimeStampsChangedOnesAreReplaced)
{
    std::optional<std::string> modern = headerPath("glext-modern.h");
    if (!modern)
        GTEST_SKIP() << "glext-modern.h is not among the shared headers";
    Folder folder;
    folder.makeLoader(*modern);
    // The same header and options as in makeLoader, so each file would come out with the same
    // text. The day-old stamps must then survive, which shows that equal files are not written
    // again.
    ShellRun again = quorvi(folder.dir, "gl '" + *modern + "' -o out -e GL_ARB_debug_output --probe");
    ASSERT_EQ(again.status, 0) << again.err;
    folder.expectUntouched();

    // Another block changes the loader and the companion's source, and only those.
    ShellRun other = quorvi(folder.dir, "gl '" + *modern + "' -o out -e GL_KHR_debug --probe");
    ASSERT_EQ(other.status, 0) << other.err;
    // Checks both directions at once: an unchanged text must keep its old stamp, and a changed
    // text must have a new one. The comparison decides which files belong to which group, so no
    // list of names is needed here.
    for (const auto& [name, old] : folder.before) {
        const bool same = readFile(folder.out + "/" + name) == old.first;
        EXPECT_EQ(fs::last_write_time(folder.out + "/" + name) == old.second, same) << name;
    }
    // Without this, a second run that changed nothing at all would satisfy the loop above.
    EXPECT_NE(readFile(folder.out + "/quorvi.c"), folder.before["quorvi.c"].first);
}

// Makes a folder refuse new entries, for root as well, who ignores file
// modes: an immutable folder (chattr +i) refuses everyone. Undone when it goes.
struct ReadOnly {
    std::string path;
    // The effective user decides, as that is the one whose rights count when a file is written.
    // The value also tells the destructor which of the two ways to undo.
    bool immutable = geteuid() == 0;
    // The caller must look at this before relying on the folder: when it is set, the folder still
    // takes new files and the test has to be skipped.
    std::string refusal;  // why it could not be made read-only; "" when it is

    explicit ReadOnly(const std::string& folder) : path(folder)
    {
        // Read and execute stay, so that quorvi and expectUntouched can still list the folder and
        // read its files; only making, renaming and deleting entries is refused.
        if (!immutable)
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec);
        else if (std::system(("chattr +i '" + path + "' 2> /dev/null").c_str()) != 0)
            refusal = "running as root, and chattr +i is refused here (it needs CAP_LINUX_IMMUTABLE and a file system "
                      "that has the flag, such as ext4): root writes in any folder despite its mode";
    }
    // Gives the folder back its rights so that it can be changed or deleted later. The flag is
    // cleared only if it was set: with a refusal there is nothing to undo.
    ~ReadOnly()
    {
        if (!immutable)
            fs::permissions(path, fs::perms::owner_all);
        else if (refusal.empty())
            std::system(("chattr -i '" + path + "'").c_str());
    }
};

// quorvi must compare before it writes: the first row needs no write and succeeds, while the other
// two would change the set and fail with status 1. In each row the files stay as they were.
TEST(QuorviProgram, AnUpToDateSetSucceedsInAReadOnlyFolderTouchingNothing)
{
    std::optional<std::string> modern = headerPath("glext-modern.h");
    if (!modern)
        GTEST_SKIP() << "glext-modern.h is not among the shared headers";
    struct Case {
        std::string options;
        int status;
        std::string message;  // all of standard error
    };
    const Case cases[] = {
        {"-e GL_ARB_debug_output --probe", 0, ""},
        {"-e GL_KHR_debug --probe", 1, "(the new loader differs from the files there)\n"},
        {"-e GL_ARB_debug_output", 1, "(the new loader differs from the files there)\n"},  // the companion would go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Folder folder;
        folder.makeLoader(*modern);
        // Must come after makeLoader, which still writes files and sets their stamps. Its
        // destructor runs at the end of each round, and also when GTEST_SKIP returns early.
        ReadOnly readOnly(folder.out);
        if (!readOnly.refusal.empty())
            GTEST_SKIP() << readOnly.refusal;
        ShellRun run = quorvi(folder.dir, "gl '" + *modern + "' -o out " + c.options);
        EXPECT_EQ(run.status, c.status);
        if (c.message.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            // Just the start and the end of the message are compared. What stands between them is
            // left open, since the folder can be closed in two ways, by mode or by the immutable
            // flag.
            EXPECT_EQ(run.err.rfind("quorvi: cannot write to out: ", 0), 0u) << run.err;
            // Takes the last message.size() characters. min guards against a shorter standard
            // error: with 5 characters against a longer message it gives substr(0), a plain
            // mismatch, where a bare subtraction would wrap around and make substr throw.
            EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), c.message.size())), c.message) << run.err;
        }
        folder.expectUntouched();
    }
}

// A run without --probe takes away the companion that quorvi wrote, in
// either form, and says so; a file of that name that quorvi did not write
// stays, with a warning.
TEST(QuorviProgram, ARunWithoutProbeRemovesTheCompanionQuorviWrote)
{
    std::optional<std::string> modern = headerPath("glext-modern.h");
    if (!modern)
        GTEST_SKIP() << "glext-modern.h is not among the shared headers";
    struct Case {
        std::string earlier;         // the options of the run that wrote the folder
        std::string ownCompanion;    // "": the companion is quorvi's; else what quorvi_probe.h holds
        std::string message;
    };
    // The third row shows that the two companion files are judged one by one: the header with
    // foreign text stays with a warning, while quorvi_probe.c beside it is still removed.
    const Case cases[] = {
        {"--probe", "", "quorvi: removed out/quorvi_probe.h and out/quorvi_probe.c, the companion of an earlier run "
                        "with --probe: this run has no --probe\n"},
        {"--probe --classic-names", "", "quorvi: removed out/quorvi_probe.h and out/quorvi_probe.c"},
        {"--probe", "/* my own probe */\n",
         "quorvi: warning: left out/quorvi_probe.h as it is: its first lines are not those of the companion quorvi "
         "writes, and this run without --probe makes none; remove it if it is stale\n"
         "quorvi: removed out/quorvi_probe.c, the companion of an earlier run with --probe: this run has no --probe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earlier + " " + c.ownCompanion);
        const std::string dir = makeScratchDirectory();
        ASSERT_EQ(quorvi(dir, "gl '" + *modern + "' -o out -e GL_KHR_debug " + c.earlier).status, 0);
        // Replaces the companion's header after quorvi wrote it, so what the second run finds is a
        // foreign text under quorvi's own file name.
        if (!c.ownCompanion.empty())
            writeFile(dir + "/out/quorvi_probe.h", c.ownCompanion);
        // The same blocks as in the first run, in quorvi's own form and without --probe. The
        // loader is written again or kept, and the companion is what the row is about.
        ShellRun run = quorvi(dir, "gl '" + *modern + "' -o out -e GL_KHR_debug");
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir + "/out"))
            names.insert(entry.path().filename().string());
        std::set<std::string> expected = {"quorvi.h", "quorvi.c"};
        if (!c.ownCompanion.empty()) {
            expected.insert("quorvi_probe.h");
            // Being present is not enough: the foreign file must also keep its text.
            EXPECT_EQ(readFile(dir + "/out/quorvi_probe.h"), c.ownCompanion);
        }
        EXPECT_EQ(names, expected);
    }
}

TEST(QuorviProgram, WarningsLeaveTheStatusAtZero)
{
    std::optional<std::string> modern = headerPath("glext-modern.h");
    if (!modern)
        GTEST_SKIP() << "glext-modern.h is not among the shared headers";
    const std::string dir = makeScratchDirectory();
    // Packs several forms into one file: a comment line, a comment after a name, leading spaces, a
    // trailing tab and no final line end. The message checked below quotes 'GL_NO_such_thing'
    // without blanks, so they must have been trimmed.
    writeFile(dir + "/names.txt", "# wanted here\nGL_KHR_debug # the debug output\n  GL_NO_such_thing\t");
    // Three folders deep and none of them there yet, so the run has to make the whole path.
    ShellRun run = quorvi(dir, "gl '" + *modern + "' --extensions-file names.txt --warn-unknown -o made/in/here");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("quorvi: warning: wanted name 'GL_NO_such_thing' names no block"), std::string::npos);
    // What follows a "#" is a comment, not names.
    EXPECT_EQ(run.err.find("'#"), std::string::npos) << run.err;
    // "the" is a word from the comment after GL_KHR_debug. If comments were split into names, it
    // would be reported as an unknown one.
    EXPECT_EQ(run.err.find("'the'"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("quorvi: nothing written"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(dir + "/made/in/here/quorvi.h"));
    // Two files are quorvi.h and quorvi.c; a work folder left behind would be a third entry.
    EXPECT_EQ(filesIn(dir + "/made/in/here").size(), 2u) << "the work folder is gone";

    // The warnings of one header are not named by it, as quorvi-classic's are not.
    writeFile(dir + "/one.h", "#ifndef GL_A\n#define GL_A 1\n#ifdef GL_GLEXT_PROTOTYPES\nGLAPI void glA (void);\n"
                              "GLAPI void APIENTRY glB (void);\n#endif\ntypedef void (APIENTRYP PFNGLAPROC) (void);\n"
                              "typedef void (APIENTRYP PFNGLBPROC) (void);\n#endif\n");
    ShellRun one = quorvi(dir, "gl one.h -o one");
    EXPECT_EQ(one.status, 0) << one.err;
    // The whole of standard error is compared, so this also shows that glB causes no warning and
    // that "one.h" is not named.
    EXPECT_EQ(one.err, "quorvi: warning: GL_A: glA left out: no APIENTRY before the name\n");

    // Only unknown names: an empty loader, and the one warning of quorvi's,
    // nothing about the list of names that quorvi wrote for the generators.
    ShellRun unknown = quorvi(dir, "gl '" + *modern + "' -e GL_NO_such_thing --warn-unknown -o only-unknown");
    EXPECT_EQ(unknown.status, 0) << unknown.err;
    EXPECT_EQ(unknown.err.rfind("quorvi: warning: wanted name 'GL_NO_such_thing' names no block", 0), 0u) << unknown.err;
    // Counting line ends shows that there is exactly one line, so the warning checked before it is
    // the only one.
    EXPECT_EQ(std::count(unknown.err.begin(), unknown.err.end(), '\n'), 1) << unknown.err;
    EXPECT_EQ(unknown.err.find("extspec"), std::string::npos) << unknown.err;

    // A later header's repeated block, named by its header.
    if (!haveEsHeaders())
        return;
    // Both headers have the block GL_ES_VERSION_2_0. The first one given wins, so the warning
    // names the second.
    ShellRun es = quorvi(dir, "gles " + kGles3 + " " + kGles2 + " -o es");
    EXPECT_EQ(es.status, 0) << es.err;
    EXPECT_NE(es.err.find("quorvi: warning: " + kGles2 + ": GL_ES_VERSION_2_0 left out: an earlier header has this block"),
              std::string::npos)
        << es.err;
    EXPECT_EQ(filesIn(dir + "/es").size(), 2u);
}

// quorvi list prints quorvi-classic --list's blocks, with the count a loader
// of each gets: the header's own, and what the registry gives an extension.
TEST(QuorviProgram, ListPrintsTheBlocksWithWhatALoaderOfEachGets)
{
    struct Case {
        std::string headers;
        // These lines must be among the differing ones, but others may differ too. An empty list
        // is stricter: then no line may differ from quorvi-classic's.
        std::vector<std::string> filled;  // "NAME COUNT" lines that differ from the header's own counts
    };
    std::vector<Case> cases;
    if (std::optional<std::string> header = headerPath("wglext-modern.h"))
        cases.push_back({"'" + *header + "'", {}});
    if (std::optional<std::string> header = headerPath("/usr/include/GL/glext.h"))
        cases.push_back({"'" + *header + "'", {"GL_KHR_debug 10" /* glGetPointerv is gl.h's */, "GL_ARB_direct_state_access 97"}});
    if (haveEsHeaders())
        cases.push_back({kGles32 + " " + kGles2ext, {"GL_EXT_occlusion_query_boolean 7"}});  // two headers as one
    for (const Case& c : cases) {
        ShellRun run = quorvi(makeScratchDirectory(), "list " + c.headers);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> got = linesOf(run.out);
        const std::vector<std::string> own = linesOf(classic("--list " + c.headers).out);
        // Has to hold before the loop, which uses one index for both lists.
        ASSERT_EQ(got.size(), own.size()) << c.headers;
        std::vector<std::string> differing;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Compares the names, the part before the first space, so both lists must have the
            // same blocks in the same order. Once the names agree, a difference between whole
            // lines lies in what follows the name, the count.
            EXPECT_EQ(got[i].substr(0, got[i].find(' ')), own[i].substr(0, own[i].find(' ')));
            if (got[i] != own[i])
                differing.push_back(got[i]);
        }
        for (const std::string& line : c.filled)
            EXPECT_NE(std::find(differing.begin(), differing.end(), line), differing.end()) << line;
        if (c.filled.empty()) {
            EXPECT_TRUE(differing.empty()) << c.headers;
        }
    }
}

// Each way of asking for help must give the same text with status 0, while no arguments at all is
// a usage mistake with status 64.
TEST(QuorviProgram, HelpAndVersion)
{
    ShellRun help = quorvi(makeScratchDirectory(), "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quorvi gl HEADER", 0), 0u) << help.out;
    ShellRun version = quorvi(makeScratchDirectory(), "--version");
    EXPECT_EQ(version.out, "quorvi " QUORVI_VERSION "\n");
    EXPECT_EQ(quorvi(makeScratchDirectory(), "").status, 64);
    // x.h does not exist in the new folder, so "gles x.h -h" shows that a request for help is
    // answered before any header is read.
    for (const char* asked : {"-h", "help", "gl --help", "gles x.h -h"}) {
        ShellRun again = quorvi(makeScratchDirectory(), asked);
        EXPECT_EQ(again.status, 0) << asked;
        EXPECT_EQ(again.out, help.out) << asked;
    }
}

}  // namespace
