// quorvi.exe under wine: the files of the Linux build's quorvi with each "\n"
// stored as CR LF and, with --classic-names, byte for byte what
// quorvi-classic.exe piped into the generators' .exe files writes (the
// generators know only those names), from paths with a drive letter and
// backslashes; the work folder gone after each run; a mistake leaves the
// output folder as it was; an unchanged file keeps its time stamp; a
// console's Ctrl-C (wine turns SIGINT into one) leaves the old files or the
// new ones, never a mix.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "interrupted_run.h"
#include "program_run.h"
#include "text_difference.h"

namespace fs = std::filesystem;

namespace {

// Runs the Linux build and the .exe build on the same input and compares exit status, standard
// error and file contents, so that the Linux run gives the expected result in most tests; the pipe
// test takes it from the generators instead. Commands go as shell text through runIn, which works
// in a fresh scratch folder and hands back an Outcome. The tests about mistakes and time stamps
// share Folder, where makeLoader must come before expectUntouched, since it records what the
// latter checks. The Ctrl-C test repeats one run, interrupted a point later each time, until a run
// ends by itself.
const std::string kMingwGlext = "/usr/share/mingw-w64/include/GL/glext.h";
const std::string kMingwWglext = "/usr/share/mingw-w64/include/GL/wglext.h";

// A status of -1 means that the shell itself did not exit normally, which no test takes for a
// success.
struct Outcome {
    int status = -1;
    std::string errors;  // as bytes: CR LF from the .exe
};

// The command is shell text run after the cd, so relative paths and redirections in it fall inside
// dir. The 2> is appended to that text: of a pipeline or an && list it catches the last program's
// standard error.
Outcome runIn(const std::string& dir, const std::string& command)
{
    const int raw = std::system(("cd '" + dir + "' && " + command + " 2> run.err").c_str());
    // std::system gives a wait status, not an exit code: on Linux an exit with 3 comes back as
    // 768, and WEXITSTATUS makes it 3 again.
    Outcome run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(dir + "/run.err")};
    fs::remove(dir + "/run.err");
    return run;
}

// The path as a Windows program under wine sees it: wine's drive Z: is /.
std::string windowsPath(const std::string& path)
{
    // The path must be absolute: "/tmp/a/in" becomes "Z:\tmp\a\in", while "a/in" would become
    // "Z:a\in", which Windows takes relative to the drive's current folder.
    std::string out = "Z:" + path;
    for (char& c : out)
        if (c == '/')
            c = '\\';
    return out;
}

// The arguments are pasted in as shell text, so callers put Windows paths in single quotes;
// without them the shell would eat the backslashes.
std::string quorviExe(const std::string& arguments)
{
    return programCommand(WINDOWS_QUORVI) + " " + arguments;
}

std::string storedAsCrLf(const std::string& text)
{
    // Puts a CR before each "\n" without looking at what precedes it, so the text must have bare
    // LF ends: "a\n" becomes "a\r\n", but "a\r\n" would become "a\r\r\n".
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The Linux build's messages name the header as it was given.
std::string withPathsReplaced(std::string text, const std::string& path, const std::string& replacement)
{
    // The search goes on behind the replacement, so a replacement that contains the path is not
    // replaced again. The path must not be empty: an empty one is found at each position and the
    // loop would not end.
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + replacement.size()))
        text.replace(at, path.size(), replacement);
    return text;
}

// Every entry of the folder by name, folders included, so that a work folder
// left behind shows.
std::set<std::string> namesIn(const std::string& dir)
{
    // directory_iterator gives the entries in no fixed order and does not go into subfolders; the
    // set sorts them, so two folders can be compared with ==.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    return names;
}

// Keyed by bare name, so that a name from one build's folder finds its counterpart in the other's.
// It reads each entry as a file and is meant for folders without subfolders.
std::map<std::string, std::string> filesIn(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const std::string& name : namesIn(dir))
        files[name] = readFile(dir + "/" + name);
    return files;
}

// An empty result lets a table of cases name a header that may be missing; the loop over the table
// then passes over that case.
std::optional<std::string> sharedHeader(const std::string& name)
{
    const std::string path = std::string(SHARED_HEADERS) + "/" + name;
    return fs::is_regular_file(path) ? std::optional<std::string>(path) : std::nullopt;
}

TEST(WindowsQuorvi, WritesTheLinuxFilesFromWindowsPaths)
{
    struct Case {
        const char* command;
        std::optional<std::string> header;  // skipped when it is not there
        const char* options;
        bool crLfHeader;  // the header given to both with CR LF line ends
    };
    // The mingw headers are plain strings, so their optional is filled whether or not the file
    // exists; just the shared headers can lead to a skipped case.
    const Case cases[] = {
        {"gl", kMingwGlext, "-e GL_ARB_debug_output,GL_EXT_framebuffer_object --probe", false},
        {"gl", kMingwGlext, "--gl-version 2.1", true},
        {"wgl", kMingwWglext, "--probe", false},
        {"gl", sharedHeader("glext-modern.h"), "-e GL_KHR_debug --probe", true},
        {"wgl", sharedHeader("wglext-v17.h"), "-e WGL_ARB_pbuffer -e WGL_ARB_pixel_format", false},  // classic layout
    };
    for (const Case& c : cases) {
        if (!c.header) {
            // Printed instead of GTEST_SKIP, which would leave the whole test and drop the cases
            // that follow.
            std::cout << "skipped a case of " << c.options << ": its shared header is not there\n";
            continue;
        }
        SCOPED_TRACE(*c.header + " " + c.options);
        const std::string dir = makeScratchDirectory();
        fs::create_directory(dir + "/in");
        const std::string text = readFile(*c.header);
        writeFile(dir + "/in/header.h", c.crLfHeader ? storedAsCrLf(text) : text);

        const Outcome linuxRun = runIn(dir, "'" LINUX_QUORVI "' " + std::string(c.command) + " in/header.h -o linux " + c.options);
        // Both builds read the same file, the Linux one by a relative path and the .exe by an
        // absolute one. The folder "made" does not exist yet, so the .exe has to create two levels
        // of output folder.
        const Outcome windowsRun = runIn(dir, quorviExe(std::string(c.command) + " '" + windowsPath(dir + "/in/header.h") +
                                                 "' -o '" + windowsPath(dir + "/made/out") + "' " + c.options));
        // The Linux run is the yardstick, so its failure ends the test; a failure of the .exe is
        // noted and the comparison goes on to show more.
        ASSERT_EQ(linuxRun.status, 0) << linuxRun.errors;
        EXPECT_EQ(windowsRun.status, 0) << windowsRun.errors;
        // The header's name is the one difference allowed besides line ends: "in/header.h" in a
        // Linux message has to read "Z:\...\in\header.h" in the .exe's.
        EXPECT_EQ(windowsRun.errors, storedAsCrLf(withPathsReplaced(linuxRun.errors, "in/header.h",
                                                                    windowsPath(dir + "/in/header.h"))));
        const std::map<std::string, std::string> expected = filesIn(dir + "/linux");
        // The loop below walks over the Linux names, so an extra entry in the .exe's folder would
        // show up here and not there.
        ASSERT_EQ(namesIn(dir + "/made/out"), namesIn(dir + "/linux")) << "only the loader's files, no work folder";
        for (const auto& [name, bytes] : expected)
            EXPECT_TRUE(sameText(writtenText(readFile(dir + "/made/out/" + name), name), bytes)) << name;
    }
}

// quorvi.exe gles on the system's GL ES headers, both given with Windows paths.
TEST(WindowsQuorvi, GlesWritesTheLinuxFiles)
{
    const std::string core = "/usr/include/GLES3/gl3.h";
    const std::string extensions = "/usr/include/GLES2/gl2ext.h";
    if (!fs::is_regular_file(core) || !fs::is_regular_file(extensions))
        GTEST_SKIP() << "no GL ES headers in /usr/include (Debian: libgles-dev)";
    const std::string dir = makeScratchDirectory();
    const std::string options = " --gles-version 3.0 -e GL_OES_mapbuffer --probe";
    const Outcome linuxRun = runIn(dir, "'" LINUX_QUORVI "' gles " + core + " " + extensions + " -o linux" + options);
    // The output folder is relative and has a backslash; single quotes carry it through the shell,
    // and the files are then looked for in made/gles, which proves that it was taken as a
    // separator.
    const Outcome windowsRun = runIn(dir, quorviExe("gles '" + windowsPath(core) + "' '" + windowsPath(extensions) +
                                                    "' -o 'made\\gles'" + options));
    ASSERT_EQ(linuxRun.status, 0) << linuxRun.errors;
    EXPECT_EQ(windowsRun.status, 0) << windowsRun.errors;
    EXPECT_EQ(windowsRun.errors, "");
    ASSERT_EQ(namesIn(dir + "/made/gles"), namesIn(dir + "/linux")) << "only the loader's files, no work folder";
    // Equal name sets alone would also hold if both builds left out the same file, so the count is
    // checked too.
    EXPECT_EQ(namesIn(dir + "/linux").size(), 4u);
    for (const auto& [name, bytes] : filesIn(dir + "/linux"))
        EXPECT_TRUE(sameText(writtenText(readFile(dir + "/made/gles/" + name), name), bytes)) << name;
}

// EGL and GLX are not Windows', but users generate on any machine: quorvi.exe
// egl and glx on copies of the system's headers write the Linux files.
TEST(WindowsQuorvi, EglAndGlxWriteTheLinuxFilesFromCopiedHeaders)
{
    const struct {
        const char* header;
        const char* command;
    } cases[] = {
        {"/usr/include/EGL/eglext.h", "egl header.h -e EGL_KHR_fence_sync,EGL_KHR_image_base --probe"},
        {"/usr/include/GL/glxext.h", "glx header.h -e GLX_ARB_create_context,GLX_MESA_query_renderer --probe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        if (!fs::is_regular_file(c.header)) {
            std::cout << "SKIPPED: no " << c.header << " (Debian: libegl-dev, libgl-dev)\n";
            continue;
        }
        const std::string dir = makeScratchDirectory();
        // With the copy in the working folder both builds take the same command text, "header.h"
        // included, and differ just in the output folder.
        fs::copy_file(c.header, dir + "/header.h");
        const Outcome linuxRun = runIn(dir, "'" LINUX_QUORVI "' " + std::string(c.command) + " -o linux");
        const Outcome windowsRun = runIn(dir, quorviExe(std::string(c.command) + " -o made"));
        ASSERT_EQ(linuxRun.status, 0) << linuxRun.errors;
        EXPECT_EQ(windowsRun.status, 0) << windowsRun.errors;
        EXPECT_EQ(namesIn(dir + "/made"), namesIn(dir + "/linux")) << "only the loader's files, no work folder";
        EXPECT_EQ(namesIn(dir + "/linux").size(), 4u);
        for (const auto& [name, bytes] : filesIn(dir + "/linux"))
            EXPECT_TRUE(sameText(writtenText(readFile(dir + "/made/" + name), name), bytes)) << name;
    }
}

TEST(WindowsQuorvi, WritesWhatThePipeOfTheExeFilesWrites)
{
    const std::string dir = makeScratchDirectory();
    // The generators get their wanted names from this file in the working folder, quorvi.exe gets
    // the same two through -e. The CR LF ends make it a Windows text file.
    writeFile(dir + "/extspec.txt", "GL_ARB_debug_output\r\nGL_ARB_vertex_buffer_object\r\n");
    // A pipe feeds one reader, so the classic program runs once for each generator. The shell
    // reports a pipeline's last program, so the status checked below is a generator's.
    const std::string classic = programCommand(WINDOWS_CLASSIC) + " '" + windowsPath(kMingwGlext) + "' | ";
    const Outcome pipe = runIn(dir, classic + programCommand(WINDOWS_QUORVIGEN) + " && " + classic +
                                    programCommand(WINDOWS_QUORVIGEN_PROBE));
    ASSERT_EQ(pipe.status, 0) << pipe.errors;
    const Outcome quorvi = runIn(dir, quorviExe("gl '" + kMingwGlext + "' -o out --classic-names --probe -e GL_ARB_debug_output "
                                            "-e GL_ARB_vertex_buffer_object"));
    ASSERT_EQ(quorvi.status, 0) << quorvi.errors;
    for (const char* name : {"quorvi.h", "quorvi.c", "quorvi_probe.h", "quorvi_probe.c"}) {
        const std::string expected = readFile(dir + "/" + name);
        // sameText would also pass if both sides had bare LF ends; this makes sure that the
        // expected text really has CR LF.
        EXPECT_NE(expected.find("\r\n"), std::string::npos) << name << ": the pipe wrote no CR LF text";
        EXPECT_TRUE(sameText(readFile(dir + "/out/" + name), expected)) << name;
    }
}

// The listing of the Linux quorvi (the registry's functions counted in), in
// CR LF lines; of the WGL header, which the registry does not describe, what
// quorvi-classic.exe --list prints.
TEST(WindowsQuorvi, ListPrintsWhatTheLinuxQuorviLists)
{
    const std::string dir = makeScratchDirectory();
    for (const std::string& header : {kMingwGlext, kMingwWglext}) {
        const Outcome linuxRun = runIn(dir, "'" LINUX_QUORVI "' list '" + header + "' > linux.txt");
        const Outcome classic =
            runIn(dir, programCommand(WINDOWS_CLASSIC) + " --list '" + header + "' > classic.txt");
        const Outcome quorvi = runIn(dir, quorviExe("list '" + windowsPath(header) + "' > quorvi.txt"));
        ASSERT_EQ(linuxRun.status, 0) << linuxRun.errors;
        ASSERT_EQ(classic.status, 0) << classic.errors;
        EXPECT_EQ(quorvi.status, 0) << quorvi.errors;
        std::string expected;
        for (const std::string& line : linesOf(readFile(dir + "/linux.txt")))
            expected += line + "\r\n";
        EXPECT_TRUE(sameText(readFile(dir + "/quorvi.txt"), expected)) << header;
        // For the GL header the classic listing has to succeed but is not compared, as its counts
        // may differ from those that use the registry.
        if (header == kMingwWglext) {
            EXPECT_TRUE(sameText(readFile(dir + "/quorvi.txt"), readFile(dir + "/classic.txt"))) << header;
        }
    }
}

// An output folder that holds a loader quorvi.exe made a day ago.
struct Folder {
    // Must stay ahead of out, whose initializer uses it: members are initialized in the order of
    // their declaration.
    std::string dir = makeScratchDirectory();
    std::string out = dir + "/out";
    // File name to the bytes and the back-dated time stamp that makeLoader left.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> before;

    // Returns void because the ASSERT_ macros leave the function with a plain return.
    void makeLoader(const std::string& options)
    {
        const Outcome run = runIn(dir, quorviExe("gl '" + kMingwGlext + "' -o out " + options));
        ASSERT_EQ(run.status, 0) << run.errors;
        for (const auto& entry : fs::directory_iterator(out)) {
            // Moved back a day so that a rewrite shows in the stamp even if it follows within the
            // clock's resolution.
            const auto old = entry.last_write_time() - std::chrono::hours(24);
            fs::last_write_time(entry.path(), old);
            before[entry.path().filename().string()] = {readFile(entry.path().string()), old};
        }
    }

    // Checks bytes, stamps and names: a file rewritten with the same bytes fails by its stamp, a
    // leftover or missing entry by the name set.
    void expectUntouched() const
    {
        std::set<std::string> names;
        for (const auto& [name, old] : before) {
            names.insert(name);
            EXPECT_TRUE(sameText(readFile(out + "/" + name), old.first)) << name;
            EXPECT_EQ(fs::last_write_time(out + "/" + name).time_since_epoch().count(), old.second.time_since_epoch().count())
                << name << "'s time stamp";
        }
        EXPECT_EQ(namesIn(out), names);
    }
};

const char* const kLoaderOptions = "-e GL_ARB_debug_output --probe";

TEST(WindowsQuorvi, AMistakeLeavesTheFolderAsItWas)
{
    struct Case {
        std::string arguments;
        int status;
        std::string message;  // a part of standard error, "\n" stored as CR LF
    };
    // The first case puts a good name before the unknown one, so a run that wrote as it went would
    // be caught. The second gives as output folder a path where makeLoader has already put a file.
    const Case cases[] = {
        {"gl '" + windowsPath(kMingwGlext) + "' -o out -e GL_ARB_debug_output,GL_NO_such_block", 3,
         "quorvi: wanted name 'GL_NO_such_block' names no block of " + windowsPath(kMingwGlext) +
             "; neither the header nor the registry knows it: a newer header, and a newer gl.xml given with "
             "--registry, may\r\nquorvi: nothing written; 'quorvi list " + windowsPath(kMingwGlext) +
             "' prints the block names"},
        {"gl '" + kMingwGlext + "' -o 'out\\quorvi.c'", 1, "quorvi: cannot write to out\\quorvi.c: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Folder folder;
        folder.makeLoader(kLoaderOptions);
        const Outcome run = runIn(folder.dir, quorviExe(c.arguments));
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        folder.expectUntouched();
    }
}

TEST(WindowsQuorvi, MessagesNameTheOutputsWithTheFolderAsGiven)
{
    const std::string dir = makeScratchDirectory();
    // A folder now stands where the source file should go, so the run must fail on it.
    fs::create_directories(dir + "/out/quorvi.c");
    const std::string out = windowsPath(dir + "/out");
    const Outcome run = runIn(dir, quorviExe("gl '" + kMingwGlext + "' -o '" + out + "'"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "quorvi: cannot write " + out + "\\quorvi.c: it is a folder\r\n");
    // The other output, quorvi.h, must not have been written either, although nothing stands in
    // its way.
    EXPECT_EQ(namesIn(dir + "/out"), std::set<std::string>{"quorvi.c"});
}

TEST(WindowsQuorvi, UnchangedFilesKeepTheirTimeStampsChangedOnesAreReplaced)
{
    Folder folder;
    folder.makeLoader(kLoaderOptions);
    // Same header and options, so the output is identical and the day-old stamps must survive.
    const Outcome again = runIn(folder.dir, quorviExe("gl '" + kMingwGlext + "' -o out " + kLoaderOptions));
    ASSERT_EQ(again.status, 0) << again.errors;
    folder.expectUntouched();

    // Another block: MoveFileEx must put the changed files over the old ones.
    const Outcome other = runIn(folder.dir, quorviExe("gl '" + kMingwGlext + "' -o out -e GL_KHR_debug --probe"));
    ASSERT_EQ(other.status, 0) << other.errors;
    for (const auto& [name, old] : folder.before) {
        const bool same = readFile(folder.out + "/" + name) == old.first;
        // Works both ways: equal bytes demand the old stamp, different bytes a new one. The check
        // on quorvi.c below makes sure that at least one file did change.
        EXPECT_EQ(fs::last_write_time(folder.out + "/" + name) == old.second, same) << name;
    }
    EXPECT_NE(readFile(folder.out + "/quorvi.c"), folder.before.at("quorvi.c").first);
    EXPECT_EQ(namesIn(folder.out).size(), folder.before.size()) << "no work folder left";
}

// Wine hands a SIGINT to the program as a console's Ctrl-C event, which
// quorvi.exe's console handler takes, at each of the run's points in turn.
TEST(WindowsQuorvi, CtrlCLeavesTheOldFilesOrTheNewOnesAndNoWorkFolder)
{
    const std::string before = "gl '" + kMingwGlext + "' -o out " + kLoaderOptions;
    // Without --probe the new set has two files against the old four, so a finished run must also
    // remove the old companion files.
    const std::string after = "gl '" + kMingwGlext + "' -o out --gl-version 3.3";  // and no companion
    const auto setOf = [](const std::string& arguments) {
        const std::string dir = makeScratchDirectory();
        const Outcome run = runIn(dir, quorviExe(arguments));
        // EXPECT and not ASSERT, because the lambda returns a value.
        EXPECT_EQ(run.status, 0) << run.errors;
        return entriesIn(dir + "/out");
    };
    const std::map<std::string, std::string> oldSet = setOf(before);
    const std::map<std::string, std::string> newSet = setOf(after);
    // The different sizes also keep the two sets from being equal, so no result below can count as
    // both old and new.
    ASSERT_EQ(oldSet.size(), 4u);
    ASSERT_EQ(newSet.size(), 2u);
    int oldOnes = 0;
    int newOnes = 0;
    // Has no end condition: a run that gets past its last point without a pause breaks out, and
    // the assertion at the bottom stops the loop at point 40.
    for (int point = 1;; ++point) {
        SCOPED_TRACE("Ctrl-C at point " + std::to_string(point));
        // A fresh folder with the old loader for each point, so that what one interrupted run
        // leaves cannot affect the next.
        const std::string dir = makeScratchDirectory();
        ASSERT_EQ(runIn(dir, quorviExe(before)).status, 0);
        const InterruptedRun run = runInterrupted(dir, quorviExe(after), point, SIGINT, windowsPath(dir + "/pause"));
        const std::map<std::string, std::string> left = entriesIn(dir + "/out");
        if (!run.paused) {
            EXPECT_EQ(run.status, 0) << run.errors;
            EXPECT_EQ(left, newSet);
            break;
        }
        // 130 is 128 plus 2, the number of SIGINT, as shells report a program ended by it.
        EXPECT_EQ(run.status, 130);
        const std::size_t line = run.errors.find("quorvi: interrupted by Ctrl-C");
        EXPECT_NE(line, std::string::npos) << run.errors;
        // The first CR LF after the message must be the last two bytes of the output, so nothing
        // may follow that line.
        EXPECT_EQ(run.errors.find("\r\n", line), run.errors.size() - 2) << "the last line: " << run.errors;
        EXPECT_TRUE(left == oldSet || left == newSet) << "a mix of " << left.size() << " entries";
        oldOnes += left == oldSet;
        newOnes += left == newSet;
        ASSERT_LT(point, 40) << "the run never ends by itself";
    }
    // At least three points must fall on each side of the switch; if all of them left the old
    // files, the check for a mix would prove little.
    EXPECT_GT(oldOnes, 2);
    EXPECT_GT(newOnes, 2);
}

}  // namespace
