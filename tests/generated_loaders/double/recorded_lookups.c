/*
 * Stores the first RECORDED_LOOKUPS_MAX names while the counter runs on past them, so the queries
 * can tell a full record from an overrun. Setting recordedLookupCount to 0 starts a new record but
 * leaves a refused name refused.
 */
#include "recorded_lookups.h"

#include <string.h>

const char *recordedLookups[RECORDED_LOOKUPS_MAX];
int recordedLookupCount;
static const char *refusedName;

void refuseLookupOf(const char *name)
{
    refusedName = name;
}

void *recordedLookup(const char *proc, const struct NamedFunction *known, size_t count)
{
    size_t i;
    if (recordedLookupCount < RECORDED_LOOKUPS_MAX)
        recordedLookups[recordedLookupCount] = proc;
    recordedLookupCount++;
    if (refusedName != NULL && strcmp(proc, refusedName) == 0)
        return NULL;
    for (i = 0; i < count; ++i)
        if (strcmp(proc, known[i].name) == 0)
            return known[i].function;
    return NULL;
}

int lastLookupWas(const char *name)
{
    /* After 33 lookups the last name was not stored, so the answer is 0 even for the right name. */
    return recordedLookupCount > 0 && recordedLookupCount <= RECORDED_LOOKUPS_MAX &&
           strcmp(recordedLookups[recordedLookupCount - 1], name) == 0;
}

int lookupsOf(const char *name)
{
    int i, count = 0;
    if (recordedLookupCount > RECORDED_LOOKUPS_MAX)
        return -1;
    for (i = 0; i < recordedLookupCount; ++i)
        count += strcmp(recordedLookups[i], name) == 0;
    return count;
}
