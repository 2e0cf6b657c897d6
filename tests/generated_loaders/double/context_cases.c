/*
 * Makes every played context current, probes it, and counts the cases whose flags, lacking count
 * or extension listing differ.
 */
#include "context_cases.h"

#include <stdio.h>

int brokenContextCases(const struct ContextCase *cases, int count, int (*probe)(void), const struct BlockFlag *blocks,
                       int blockCount)
{
    int broken = 0;
    int i;
    for (i = 0; i < count; ++i) {
        int lacking;
        int holds;
        printf("context \"%s\":\n", cases[i].context.version);
        playContext(cases[i].context);
        lacking = probe();
        holds = offeredBlocksAre(blocks, blockCount, cases[i].offered);
        if (lacking != cases[i].lacking) {
            printf("  lacking %d, not %d\n", lacking, cases[i].lacking);
            holds = 0;
        }
        /* The reading check stands left of the && so that it runs even for a case that already
           broke. */
        holds = listingReadBy(cases[i].listing) && holds;
        broken += !holds;
    }
    return broken;
}
