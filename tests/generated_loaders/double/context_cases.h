/* The check of a GL or GL ES probe on a table of played contexts: each
   context made current and probed, then its flags, its count of lacking
   blocks and the way the extensions were read held against the case's. */
#ifndef CONTEXT_CASES_H
#define CONTEXT_CASES_H

#include "played_context.h"
#include "probe_flags.h"

struct ContextCase {
    struct PlayedContext context;
    enum ExtensionListing listing;
    const char *offered;  /* the flags set, as offeredBlocks gives them */
    int lacking;          /* what the probe returns */
};

/* How many of the cases broke; each case's version string is printed, and
   under it each difference. */
int brokenContextCases(const struct ContextCase *cases, int count, int (*probe)(void), const struct BlockFlag *blocks,
                       int blockCount);

#endif
