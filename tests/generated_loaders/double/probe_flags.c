/*
 * Joins the names of set flags in one static buffer, which the next call overwrites.
 */
#include "probe_flags.h"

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
