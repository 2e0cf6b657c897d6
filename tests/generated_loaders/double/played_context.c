#include "played_context.h"

#include <stdio.h>
#include <string.h>

#include "recorded_lookups.h"

/* The enumerants' values in GL and GL ES alike. */
#define PLAYED_GL_VERSION 0x1F02
#define PLAYED_GL_EXTENSIONS 0x1F03
#define PLAYED_GL_NUM_EXTENSIONS 0x821D

static struct PlayedContext current;
struct PlayedQueries playedQueries;

void playContext(struct PlayedContext context)
{
    current = context;
    memset(&playedQueries, 0, sizeof playedQueries);
    recordedLookupCount = 0;
}

const char *playedString(unsigned name)
{
    if (name == PLAYED_GL_VERSION) {
        playedQueries.versionReads++;
        return current.version;
    }
    if (name == PLAYED_GL_EXTENSIONS && current.version != NULL) {
        playedQueries.extensionStringReads++;
        return current.extensionString;
    }
    return NULL;
}

int playedInteger(unsigned name, int *value)
{
    if (name != PLAYED_GL_NUM_EXTENSIONS)
        return 0;
    playedQueries.extensionCountReads++;
    *value = current.listedCount;
    return 1;
}

const char *playedListed(unsigned name, unsigned index)
{
    playedQueries.listedReads++;
    if (name != PLAYED_GL_EXTENSIONS || index >= (unsigned)current.listedCount)
        return NULL;
    return current.listed[index];
}

int listingReadBy(enum ExtensionListing listing)
{
    const int byIndex = listing == BY_INDEX;
    const struct PlayedQueries wanted = {playedQueries.versionReads, byIndex ? 0 : 1, byIndex ? 1 : 0,
                                         byIndex ? current.listedCount : 0};
    const int same = playedQueries.extensionStringReads == wanted.extensionStringReads &&
                     playedQueries.extensionCountReads == wanted.extensionCountReads &&
                     playedQueries.listedReads == wanted.listedReads;
    if (!same)
        printf("  string, count and by-index reads: %d %d %d, not %d %d %d\n", playedQueries.extensionStringReads,
               playedQueries.extensionCountReads, playedQueries.listedReads, wanted.extensionStringReads,
               wanted.extensionCountReads, wanted.listedReads);
    return same;
}

int onlyQueriesLookedUp(void)
{
    static const char *const queries[] = {"glGetString", "glGetStringi", "glGetIntegerv"};
    int i;
    for (i = 0; i < recordedLookupCount && i < RECORDED_LOOKUPS_MAX; ++i) {
        size_t q = 0;
        while (q < sizeof queries / sizeof queries[0] && strcmp(recordedLookups[i], queries[q]) != 0)
            ++q;
        if (q == sizeof queries / sizeof queries[0]) {
            printf("  looked up %s, which is no query\n", recordedLookups[i]);
            return 0;
        }
    }
    return 1;
}
