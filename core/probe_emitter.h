#pragma once

#include "block_emitter.h"

// The probe generators' emitter: the wanted blocks and their entry points are
// collected into ProbeBlocks during the scan; after it, the companion's header
// and source are written from them with the profile's frames.
extern const BlockEmitter probeEmitter;

// Folds each block that repeats an earlier block's name into that block, its
// entry points after the earlier ones: a flag and a table row per name. An
// entry point named twice stays twice; the companion's text counts it once.
void mergeRepeatedBlocks();
