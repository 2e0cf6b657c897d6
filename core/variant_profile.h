#pragma once

#include <cstddef>
#include <string_view>

#include "block_emitter.h"
#include "loader_emitter.h"

struct ProbeTexts;

// A hint for an unknown wanted name that begins with lead.
struct NameHint {
    std::string_view lead;
    std::string_view hint;
};

// The build-time constants that tell the generators apart. The three scanner
// words (block name prefix, prototype section line, prototype lead word) are
// not here: they are substituted into the rule file when a program is built.
struct VariantProfile {
    std::string_view programName;  // used in messages
    std::string_view headerFileName;
    std::string_view sourceFileName;

    std::string_view bannerText;
    std::string_view separatorText;
    std::string_view noticeText;
    std::string_view headerFrameOpen;
    std::string_view headerFrameClose;
    std::string_view sourceFrameOpen;
    std::string_view sourceBodySeparator;
    std::string_view sourceFrameClose;

    char returnTextStop;            // where the first read of a prototype stops
    std::size_t namePrefixLength;   // registry prefix that a stub name drops
    std::string_view voidWord;      // return text that makes a stub not return

    // For the warnings: the block name prefix that the scanner reads (also
    // one of its words), the other program's prefix and name, and the header
    // that the messages name.
    std::string_view blockNamePrefix;
    std::string_view otherBlockNamePrefix;
    std::string_view otherProgramName;
    std::string_view headerExample;

    // What is made of the wanted blocks: a loader, unless the profile says
    // otherwise; a probe companion takes the texts of probe as well.
    const BlockEmitter* emitter = &loaderEmitter;
    const ProbeTexts* probe = nullptr;

    // An emitter that chooses the header's frame opening after the scan
    // (headerFrameOpen is then empty) lists here every opening it can write,
    // for the checks that read the generated files back.
    const std::string_view* headerFrameOpenChoices = nullptr;
    std::size_t headerFrameOpenChoiceCount = 0;

    // Leads of wanted names that the header's kind never has, each with the
    // hint an unknown name of that lead gets (GL ES: "GL_VERSION_" blocks
    // are desktop OpenGL's).
    const NameHint* nameHints = nullptr;
    std::size_t nameHintCount = 0;

    // quorvi's own form of the loader: each pointer is named with this prefix
    // ("quorvi_glGenBuffers"), so that no name of the loader is a GL library's
    // function, and the header defines the entry point's name to it; its stub
    // binds once, also when called through a copy. Empty: the generators'
    // form, the pointer named as the entry point.
    std::string_view pointerPrefix = {};

    // Whether a prototype names a calling convention between its return type
    // and its name ("void APIENTRY glFoo"). GLX's have none: the first read,
    // to returnTextStop, is then the whole return type ("unsigned\tint ").
    bool conventionWord = true;
    // The own form's calling convention of entry points ("APIENTRY"), for
    // what its debug form looks up itself.
    std::string_view callingConvention = {};
};
