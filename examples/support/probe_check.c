/*
 * Compares a probe's flags with what SDL and the context's version say, and checks that a call
 * into a lacking block reaches the missing handler. The handler and checkLackedCall work together
 * through static variables: the first records, the second clears them, makes the call and
 * compares. Results go to check, so they count towards finishChecks.
 */
#include "probe_check.h"

#include <stdio.h>
#include <string.h>

#include "offscreen_check.h"

/* Flags that differ from the driver, printed before the check that counts them. */
#define DIFFERENCES_SHOWN 8

static int expectedFlag(const struct probeNames *names, const char *block, int major, int minor)
{
    size_t length = strlen(names->versionPrefix);
    int blockMajor, blockMinor;
    /* With the prefix "GL_VERSION_", "GL_VERSION_3_2" leaves "3_2", read as 3 and 2: a 3.1 context
       expects 0, a 3.2 or 4.0 one expects 1. A name that does not read this way is looked up as an
       extension. */
    if (strncmp(block, names->versionPrefix, length) == 0 &&
        sscanf(block + length, "%d_%d", &blockMajor, &blockMinor) == 2)
        return major > blockMajor || (major == blockMajor && minor >= blockMinor);
    return SDL_GL_ExtensionSupported(block) ? 1 : 0;
}

void checkFlags(const struct probeNames *names, const struct probeFlag *flags, int count, int lacking, int major,
                int minor)
{
    char what[160];
    int i, differences = 0, set = 0;
    printf("flags:\n");
    for (i = 0; i < count; ++i) {
        int expected = expectedFlag(names, flags[i].block, major, minor);
        /* The increment runs for each differing flag, so the total stays right after printing
           stops at the limit. */
        if (*flags[i].value != expected && ++differences <= DIFFERENCES_SHOWN)
            printf("  %s%s is %d, the driver says %d\n", names->flagPrefix, flags[i].block, *flags[i].value,
                   expected);
        set += *flags[i].value != 0;
    }
    SDL_snprintf(what, sizeof what, "each of the %d flags as the driver says (%d set, %d differ)", count, set,
                 differences);
    /* Requiring one set flag makes a run with all flags at 0 fail, even if nothing differs. */
    check(differences == 0 && set > 0, what);
    SDL_snprintf(what, sizeof what, "%s returned %d, the number of flags at 0: %d", names->probeCall, lacking,
                 count - set);
    check(lacking == count - set, what);
}

static char heardFunction[64];
static char heardBlock[64];
static int heardCalls;

void hearMissing(const char *function, const char *block)
{
    heardCalls++;
    SDL_strlcpy(heardFunction, function != NULL ? function : "(null)", sizeof heardFunction);
    SDL_strlcpy(heardBlock, block != NULL ? block : "(null)", sizeof heardBlock);
}

int checkLackedCall(const struct lackedCall *call)
{
    char what[256];
    int zero;
    if (*call->flag) {
        printf("  (the driver offers %s: %s is not checked here)\n", call->block, call->function);
        return 0;
    }
    heardCalls = 0;
    heardFunction[0] = heardBlock[0] = '\0';
    /* The call is made before the message is built, since the message prints what the handler
       recorded during it. */
    zero = call->givesZero();
    SDL_snprintf(what, sizeof what, "%s: the handler heard %d call(s), last (\"%s\", \"%s\"); it returned %s",
                 call->function, heardCalls, heardFunction, heardBlock, zero ? "0" : "NOT 0");
    check(zero && heardCalls == 1 && strcmp(heardFunction, call->function) == 0 &&
              strcmp(heardBlock, call->block) == 0,
          what);
    return 1;
}
