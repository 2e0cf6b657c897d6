#pragma once

#include <optional>
#include <string>
#include <vector>

// What quorvi was asked to do.
enum class Command { Gl, Wgl, Gles, List, Help, Version, Egl, Glx };

// quorvi gl|wgl|glx HEADER [options], quorvi gles|egl HEADER... [options],
// quorvi list HEADER..., quorvi --help|--version.
struct Request {
    Command command = Command::Help;
    std::vector<std::string> headers;             // one for gl and wgl; in order
    std::string outputDir = ".";
    std::optional<std::string> version;           // --gl-version "M.N", checked: 1.2 or later;
                                                  // --gles-version as given (quorvi checks it)
    std::vector<std::string> names;               // -e, split at commas, in order
    std::optional<std::string> extensionsFile;
    std::vector<std::string> skipFiles;
    bool probe = false;
    bool warnUnknown = false;
    std::optional<std::string> registryFile;      // --registry: a gl.xml in place of the built-in table
    bool coreProfile = false;                     // --profile core (gl); compatibility otherwise
    bool classicNames = false;                    // --classic-names: the generators' form of the loader
    bool debug = false;                           // --debug: the loader's debug form too (gl, gles)
};

// The request, or nullopt with the reason for a usage error in problem.
std::optional<Request> parseArguments(const std::vector<std::string>& arguments, std::string& problem);

// A version "M.N" of the right form (--gl-version's, or a known
// --gles-version) as M * 1000 + N.
long versionNumber(const std::string& version);

extern const char* const kQuorviUsage;
extern const char* const kQuorviHelp;
