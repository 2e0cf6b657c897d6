#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dialect.h"
#include "variant_profile.h"

// A generator as quorvi runs it in process: its profile and its scanner.
struct GeneratorEntry {
    const VariantProfile* profile;
    void (*scanHeader)();
    void (*resetScanner)();
};

// One of quorvi's commands that write a loader: gl, wgl, gles, egl or glx.
struct Variant {
    std::string_view command;       // "gl"
    const Dialect* dialect;         // of the headers it reads
    std::string_view blockPrefix;   // "GL_"
    std::string_view readsWhat;     // "an extension header such as glext.h", for messages

    // The version option and the blocks it wants, from the first version
    // block (M * 1000 + N) up to the one asked for; no option for wgl.
    std::string_view versionOption;       // "--gl-version"
    std::string_view versionBlockPrefix;  // "GL_VERSION_"
    long firstVersion;                    // 1002
    // The versions there are, when not every M.N from the first on, and the
    // header that has a version's block, for the message of a version the
    // headers lack; null for gl.
    std::string_view knownVersions;             // "2.0, 3.0, 3.1 or 3.2"
    bool (*isKnownVersion)(std::string_view);   // of "M.N"
    std::string (*headerOfVersion)(std::string_view);

    // The way out for a prefixed name that nothing in the headers comes near;
    // "" when there is none to tell.
    std::string_view unmatchedNameHint;
    GeneratorEntry loader;
    GeneratorEntry probe;
    // quorvi's own form of the two, its default; loader and probe write the
    // generators' form (--classic-names).
    GeneratorEntry prefixedLoader;
    GeneratorEntry prefixedProbe;
};

extern const Variant kGlVariant;
extern const Variant kWglVariant;
extern const Variant kEsVariant;
extern const Variant kEglVariant;
extern const Variant kGlxVariant;

// "; EGL_ names are for quorvi egl" for a name of another command's block
// prefix than variant's; "" else.
std::string otherCommandHint(std::string_view name, const Variant& variant);

// Whether the registry's gl.xml describes the blocks of dialect: GL's and GL
// ES's, not WGL's, EGL's or GLX's.
bool registryDescribes(const Dialect& dialect);

// Every command that writes a loader, for the checks that know a file by
// what one of them writes.
extern const Variant* const kVariants[];
extern const std::size_t kVariantCount;

// The command that reads headers of dialect.
const Variant& variantReading(const Dialect& dialect);
