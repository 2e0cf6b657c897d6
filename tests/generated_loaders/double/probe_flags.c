#include "probe_flags.h"

#include <stdio.h>
#include <string.h>

const char *offeredBlocks(const struct BlockFlag *blocks, int count)
{
    static char names[1024];
    int i;
    names[0] = '\0';
    for (i = 0; i < count; ++i) {
        /* The 2 covers the blank and the NUL. */
        if (*blocks[i].flag && strlen(names) + strlen(blocks[i].name) + 2 <= sizeof names) {
            strcat(names, blocks[i].name);
            strcat(names, " ");
        }
    }
    return names;
}

int offeredBlocksAre(const struct BlockFlag *blocks, int count, const char *expected)
{
    const char *offered = offeredBlocks(blocks, count);
    const int same = strcmp(offered, expected) == 0;
    if (!same)
        printf("  offered: \"%s\"\n  wanted:  \"%s\"\n", offered, expected);
    return same;
}
