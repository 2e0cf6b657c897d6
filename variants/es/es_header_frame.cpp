/*
 * Keeps one list of GL ES versions and expands it into three arrays, so that an index means the
 * same version in each: 0 is 2.0, 1 is 3.0, 2 is 3.1 and 3 is 3.2. esVersionOfBlock turns a block
 * name into that index, and the other two functions turn the index into text. The list must run
 * from oldest to newest, because the emitter takes the larger index as the newer version.
 */
#include "es_header_frame.h"

// coreHeader must be a string literal, since it is joined to its neighbours at compile time.
#define QUORVI_ES_HEADER_FRAME_OPEN(coreHeader)                                                             \
    "\n#ifndef _QUORVI_ES_H_\n#define _QUORVI_ES_H_\n\n"                                                    \
    "#ifdef GL_GLEXT_PROTOTYPES\n"                                                                          \
    "#error \"quorvi_es.h declares the GL ES entry points itself: do not define GL_GLEXT_PROTOTYPES\"\n"    \
    "#endif\n"                                                                                              \
    "#if defined(GL_GLES_PROTOTYPES) && GL_GLES_PROTOTYPES\n"                                               \
    "#error \"quorvi_es.h declares the GL ES entry points itself: include it before the GL ES headers\"\n"  \
    "#endif\n"                                                                                              \
    "#undef GL_GLES_PROTOTYPES\n#define GL_GLES_PROTOTYPES 0\n"                                             \
    "#include <" coreHeader ">\n#include <GLES2/gl2ext.h>\n\n"                                              \
    "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n"

// Each GL ES version: its block and the core header that declares it, where
// Khronos puts them.
#define QUORVI_ES_VERSIONS(version)                  \
    version("GL_ES_VERSION_2_0", "GLES2/gl2.h")      \
    version("GL_ES_VERSION_3_0", "GLES3/gl3.h")      \
    version("GL_ES_VERSION_3_1", "GLES3/gl31.h")     \
    version("GL_ES_VERSION_3_2", "GLES3/gl32.h")

// The comma is part of each expansion because the list has no separators.
#define QUORVI_ES_FRAME_OF(block, coreHeader) QUORVI_ES_HEADER_FRAME_OPEN(coreHeader),
#define QUORVI_ES_BLOCK_OF(block, coreHeader) block,
#define QUORVI_ES_CORE_HEADER_OF(block, coreHeader) coreHeader,

const std::string_view esHeaderFrameOpens[kEsVersionCount] = {QUORVI_ES_VERSIONS(QUORVI_ES_FRAME_OF)};

namespace {

constexpr std::string_view kVersionBlocks[kEsVersionCount] = {QUORVI_ES_VERSIONS(QUORVI_ES_BLOCK_OF)};
constexpr std::string_view kCoreHeaders[kEsVersionCount] = {QUORVI_ES_VERSIONS(QUORVI_ES_CORE_HEADER_OF)};

}  // namespace

// -1, meaning no version block, falls back to index 0 and so to GLES2/gl2.h. Any other version
// must be below kEsVersionCount.
std::string_view esHeaderFrameOpen(int version)
{
    return esHeaderFrameOpens[version < 0 ? 0 : version];
}

std::string_view esCoreHeader(int version)
{
    return kCoreHeaders[version < 0 ? 0 : version];
}

// The whole name has to match; other blocks give -1.
int esVersionOfBlock(std::string_view blockName)
{
    for (int i = 0; i < static_cast<int>(kEsVersionCount); ++i)
        if (blockName == kVersionBlocks[i])
            return i;
    return -1;
}
