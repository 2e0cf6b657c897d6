#pragma once

#include "block_emitter.h"

// The loader generators' emitter: a comment per wanted block and a stub, a
// declaration and a pointer per entry point, appended to the three generated
// texts as the scan goes; after it, the header and the source around them.
extern const BlockEmitter loaderEmitter;
