/* The block flags of a probe companion as one line of names, so that a
   check of them reports the whole difference at once. */
#ifndef PROBE_FLAGS_H
#define PROBE_FLAGS_H

struct BlockFlag {
    const char *name;
    const int *flag;
};

/* The names of the blocks whose flag is set, in the table's order, each
   followed by a blank. */
const char *offeredBlocks(const struct BlockFlag *blocks, int count);

/* Whether offeredBlocks gives expected; prints both lines if not. */
int offeredBlocksAre(const struct BlockFlag *blocks, int count, const char *expected);

/* A CHECK (check.h) that the flags set are these. */
#define CHECK_OFFERED(blocks, expected) \
    CHECK(offeredBlocksAre(blocks, (int)(sizeof blocks / sizeof blocks[0]), expected))

#endif
