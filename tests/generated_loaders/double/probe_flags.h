/* The block flags of a probe companion as one line of names, so that a
   check of them reports the whole difference at once. */
#ifndef PROBE_FLAGS_H
#define PROBE_FLAGS_H

#include <stdio.h>
#include <string.h>

struct BlockFlag {
    const char *name;
    const int *flag;
};

/* The names of the blocks whose flag is set, in the table's order, each
   followed by a blank. */
const char *offeredBlocks(const struct BlockFlag *blocks, int count);

/* A CHECK (check.h) that the flags set are these, printing both lines if not. */
#define CHECK_OFFERED(blocks, expected)                                                          \
    do {                                                                                         \
        const char *offered = offeredBlocks(blocks, (int)(sizeof blocks / sizeof blocks[0]));    \
        if (strcmp(offered, expected) != 0)                                                      \
            printf("  offered: \"%s\"\n  wanted:  \"%s\"\n", offered, expected);                 \
        CHECK(strcmp(offered, expected) == 0);                                                   \
    } while (0)

#endif
