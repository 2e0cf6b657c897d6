// The compilers a user may take to a generated loader: gcc and clang as C99
// and C11, g++ and clang++ as C++17 on Linux, and the i686 mingw-w64
// compilers with Windows' own headers.
#pragma once

enum class Platform { Linux, Windows };

struct Compiler {
    const char* name;      // part of the test name
    const char* command;   // empty when the compiler was not found at configure time
    const char* language;  // options that pick the language and its standard
    Platform platform;
};

inline const Compiler kCompilers[] = {
    {"gcc_c99", GCC, "-x c -std=c99", Platform::Linux},
    {"gcc_c11", GCC, "-x c -std=c11", Platform::Linux},
    {"clang_c99", CLANG, "-x c -std=c99", Platform::Linux},
    {"clang_c11", CLANG, "-x c -std=c11", Platform::Linux},
    {"gxx_cxx17", GXX, "-x c++ -std=c++17", Platform::Linux},
    {"clangxx_cxx17", CLANGXX, "-x c++ -std=c++17", Platform::Linux},
    {"mingw_gcc_c99", MINGW_GCC, "-x c -std=c99", Platform::Windows},
    {"mingw_gcc_c11", MINGW_GCC, "-x c -std=c11", Platform::Windows},
    {"mingw_gxx_cxx17", MINGW_GXX, "-x c++ -std=c++17", Platform::Windows},
};
