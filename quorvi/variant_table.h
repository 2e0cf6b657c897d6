#pragma once

#include <string_view>

#include "variant_profile.h"

// A generator as quorvi runs it in process: its profile and its scanner.
struct GeneratorEntry {
    const VariantProfile* profile;
    void (*scanHeader)();
    void (*resetScanner)();
};

// One of quorvi's commands that write a loader: gl or wgl.
struct Variant {
    std::string_view command;       // "gl"
    std::string_view blockPrefix;   // "GL_"
    std::string_view otherCommand;  // "wgl"
    std::string_view otherPrefix;   // "WGL_"
    std::string_view exampleHeader; // "glext.h", for messages
    GeneratorEntry loader;
    GeneratorEntry probe;
};

extern const Variant kGlVariant;
extern const Variant kWglVariant;
