// The loaders of quorvi's own form, as `quorvi gl|wgl|gles` writes them, for
// the tests that build and run what the command writes (the generators
// write the classic form only).
#pragma once

#include <string>

struct QuorviRun {
    int status;
    std::string messages;  // standard output and error together
};

// quorvi with the arguments (gl, wgl or gles, the headers and the options as
// they stand) writing into folder.
QuorviRun runQuorvi(const std::string& arguments, const std::string& folder);
