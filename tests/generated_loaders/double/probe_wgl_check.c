/* Drives the WGL probe companion of probe_wglext.h against the probe driver:
   the flags and count that saldrin_probe() gives for either way of listing
   the extensions, no context, the missing stubs and their handler, the lazy
   stubs of offered blocks through a second probe, and a pointer set per
   context. With the argument "default", a missing entry point is called
   with the default handler, which must log and abort. */
#include <stdio.h>
#include <string.h>

#include "check.h"
#include "probe_driver.h"
#include "probe_flags.h"
#include "probe_missing_calls.h"
#include "shared_recordings.h"

/* The expected strings below name the offered blocks in this order, each followed by a space,
   whatever order the context lists them in. */
static const struct BlockFlag blocks[] = {
    {"WGL_ARB_buffer_region", &SALDRIN_WGL_ARB_buffer_region},
    {"WGL_ARB_extensions_string", &SALDRIN_WGL_ARB_extensions_string},
    {"WGL_ARB_framebuffer_sRGB", &SALDRIN_WGL_ARB_framebuffer_sRGB},
    {"WGL_EXT_extensions_string", &SALDRIN_WGL_EXT_extensions_string},
    {"WGL_EXT_swap_control", &SALDRIN_WGL_EXT_swap_control},
};
#define BLOCK_COUNT ((int)(sizeof blocks / sizeof blocks[0]))

/* Filled in main() before the first probe, while the pointers still hold their lazy stubs.
   Comparing with it tells a lazy stub from a missing stub or a bound driver function. */
static saldrin_pointers lazy;

/* Only its address matters: a device context handle that is not NULL. */
static int deviceContext;
#define SOME_DC ((HDC)&deviceContext)

/* Of the five blocks this context lacks 3, and withoutRegions lacks 4; they differ only in
   WGL_ARB_buffer_region. */
static const struct DriverWglContext withRegions = {SOME_DC, "WGL_ARB_extensions_string WGL_ARB_buffer_region", NULL};
static const struct DriverWglContext withoutRegions = {SOME_DC, "WGL_ARB_extensions_string", NULL};

enum Listing { NEITHER, BY_ARB, BY_EXT };

static void checkFlagsOfEachListing(void)
{
    /* The first row lists WGL_EXT_swap_control on the EXT side only, so it does not count: two of
       five blocks are offered and 3 lack. An empty ARB string is still a listing while NULL is
       none, so the third row is asked by ARB and the fourth by neither, and both lack all 5. */
    static const struct {
        struct DriverWglContext context;
        enum Listing listing;
        const char *offered;
        int lacking;
    } cases[] = {
        /* The ARB listing wins where both are there. */
        {{SOME_DC, "WGL_ARB_extensions_string WGL_ARB_buffer_region", "WGL_EXT_swap_control"}, BY_ARB,
         "WGL_ARB_buffer_region WGL_ARB_extensions_string ", 3},
        {{SOME_DC, NULL, "WGL_EXT_extensions_string WGL_EXT_swap_control WGL_ARB_framebuffer_sRGB"}, BY_EXT,
         "WGL_ARB_framebuffer_sRGB WGL_EXT_extensions_string WGL_EXT_swap_control ", 2},
        {{SOME_DC, "", NULL}, BY_ARB, "", BLOCK_COUNT},
        {{SOME_DC, NULL, NULL}, NEITHER, "", BLOCK_COUNT},
    };
    size_t i;
    for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        printf("listing %d:\n", (int)i + 1);
        makeWglCurrent(cases[i].context);
        CHECK(saldrin_probe() == cases[i].lacking);
        CHECK_OFFERED(blocks, cases[i].offered);
        /* The comparison gives 0 or 1, so a listing fetched twice fails here just as one not
           fetched does. */
        CHECK(wglQueries.arbListings == (cases[i].listing == BY_ARB));
        CHECK(wglQueries.extListings == (cases[i].listing == BY_EXT));
        if (cases[i].listing == BY_ARB)
            CHECK(wglQueries.arbListingDc == SOME_DC);
    }
    printf("flags and lacking count of %d listings\n", (int)(sizeof cases / sizeof cases[0]));
}

static void checkNoContextChangesNothing(void)
{
    /* Both listings name a block that the probe before it found lacking, so reading them despite
       the NULL device context would show in the flags. */
    static const struct DriverWglContext noContext = {NULL, "WGL_ARB_buffer_region", "WGL_ARB_buffer_region"};
    saldrin_pointers before;
    makeWglCurrent(withoutRegions);
    CHECK(saldrin_probe() == 4);
    saldrin_save_pointers(&before);
    makeWglCurrent(noContext);
    CHECK(saldrin_probe() == -1);
    CHECK_OFFERED(blocks, "WGL_ARB_extensions_string ");
    /* The first probe put the missing stub in, so this pointer differs from the lazy one; a failed
       probe that reset the pointers would be caught here. */
    CHECK(wglSaveBufferRegionARB == before.wglSaveBufferRegionARB && wglSaveBufferRegionARB != lazy.wglSaveBufferRegionARB);
    CHECK(wglGetExtensionsStringARB == lazy.wglGetExtensionsStringARB);
    CHECK(wglQueries.arbListings == 0 && wglQueries.extListings == 0);
    printf("no device context: -1, flags and pointers as they were\n");
}

static void checkMissingStubs(void)
{
    static const struct DriverWglContext bare = {SOME_DC, "", NULL};
    int region = 0;
    /* Each call returns the handler it replaces. NULL brings the default back, which the third
       call proves by returning it, and that call leaves the recording handler in place for the
       checks that follow. */
    const saldrin_missing_handler first = saldrin_set_missing_handler(recordMissingCall);
    CHECK(first != NULL && first != recordMissingCall);
    CHECK(saldrin_set_missing_handler(NULL) == recordMissingCall);
    CHECK(saldrin_set_missing_handler(recordMissingCall) == first);
    makeWglCurrent(bare);
    CHECK(saldrin_probe() == BLOCK_COUNT);
    recordedLookupCount = 0;
    forgetMissingCalls();
    /* VOID gives no value to compare, so this call stands alone between clearing and reading the
       handler's record. */
    wglDeleteBufferRegionARB(&region);
    CHECK(onlyMissingCallWas("wglDeleteBufferRegionARB", "WGL_ARB_buffer_region"));
    CHECK_MISSING(wglSaveBufferRegionARB(&region, 1, 2, 3, 4), "wglSaveBufferRegionARB", "WGL_ARB_buffer_region");
    CHECK_MISSING(wglCreateBufferRegionARB(SOME_DC, 0, 1), "wglCreateBufferRegionARB", "WGL_ARB_buffer_region");
    CHECK_MISSING(wglGetExtensionsStringARB(SOME_DC), "wglGetExtensionsStringARB", "WGL_ARB_extensions_string");
    CHECK_MISSING(wglGetExtensionsStringEXT(), "wglGetExtensionsStringEXT", "WGL_EXT_extensions_string");
    CHECK_MISSING(wglSwapIntervalEXT(1), "wglSwapIntervalEXT", "WGL_EXT_swap_control");
    CHECK_MISSING(wglGetSwapIntervalEXT(), "wglGetSwapIntervalEXT", "WGL_EXT_swap_control");
    /* A missing stub must neither look its name up nor reach the driver's function. */
    CHECK(recordedLookupCount == 0 && saveBufferRegionCalls.count == 0);
    printf("missing stubs: the handler (set as for GL) sees the entry point and its block, "
           "VOID, BOOL, int, HANDLE and const char * calls return zero\n");
}

/* As in the GL check: a missing stub that left its arguments behind moves the stack. */
static void checkCallersStackAfterMissingCalls(void)
{
    /* Relies on checkMissingStubs() having left the missing stubs and the recording handler in
       place; the default handler would end the program at the first call. */
    const uintptr_t before = stackMark();
    int region = 0;
    int i;
    /* Where WINAPI is __stdcall on 32-bit x86, the callee removes its arguments: 20 bytes for the
       first call and 12 for the second. A stub that left them would drift 32 bytes a round, 32000
       in all. */
    for (i = 0; i < 1000; ++i) {
        wglSaveBufferRegionARB(&region, 1, 2, 3, 4);
        wglCreateBufferRegionARB(SOME_DC, 0, 1);
    }
    CHECK_STACK_AT(before);
    printf("the caller's stack is where it was after 2000 calls of missing stubs\n");
}

/* Needs the lacking context of checkMissingStubs before it. */
static void checkLazyStubsThroughProbes(void)
{
    int region = 0;
    makeWglCurrent(withRegions);
    CHECK(saldrin_probe() == 3);
    CHECK(wglSaveBufferRegionARB == lazy.wglSaveBufferRegionARB);
    recordedLookupCount = 0;
    /* The first call through the lazy stub looks the name up once, replaces the pointer and passes
       the call on. Arguments 1, 2, 3, 4 must give 1234, so a swapped or lost argument shows. */
    CHECK(wglSaveBufferRegionARB(&region, 1, 2, 3, 4) == 1234);
    CHECK(recordedLookupCount == 1 && lastLookupWas("wglSaveBufferRegionARB"));
    CHECK(wglSaveBufferRegionARB == recordingSaveBufferRegion);
    /* Even for an equal context the bound pointer is dropped, since WGL entry point addresses may
       differ from one context to another. */
    makeWglCurrent(withRegions);
    saldrin_probe();
    CHECK(wglSaveBufferRegionARB == lazy.wglSaveBufferRegionARB);
    makeWglCurrent(withoutRegions);
    saldrin_probe();
    CHECK_MISSING(wglSaveBufferRegionARB(&region, 1, 2, 3, 4), "wglSaveBufferRegionARB", "WGL_ARB_buffer_region");
    printf("offered blocks bind lazily; a second probe puts the stub back, or the missing stub in\n");
}

static void checkPointerSetPerContext(void)
{
    int region = 0;
    saldrin_pointers forWith, forWithout;
    makeWglCurrent(withRegions);
    saldrin_probe();
    /* This call binds the pointer before the save, so the saved set holds the driver's function
       and not the lazy stub. */
    CHECK(wglSaveBufferRegionARB(&region, 4, 3, 2, 1) == 4321);
    saldrin_save_pointers(&forWith);
    makeWglCurrent(withoutRegions);
    saldrin_probe();
    saldrin_save_pointers(&forWithout);

    /* No probe or change of context comes between the restores, so the flags and pointers checked
       next can only come from the saved sets. */
    saldrin_restore_pointers(&forWith);
    CHECK(forWith.probed == 1 && SALDRIN_WGL_ARB_buffer_region == 1);
    CHECK(wglSaveBufferRegionARB == recordingSaveBufferRegion);
    saldrin_restore_pointers(&forWithout);
    CHECK(SALDRIN_WGL_ARB_buffer_region == 0 && SALDRIN_WGL_ARB_extensions_string == 1);
    CHECK_MISSING(wglSaveBufferRegionARB(&region, 1, 2, 3, 4), "wglSaveBufferRegionARB", "WGL_ARB_buffer_region");
    printf("save and restore: each context keeps its flags and pointers\n");
}

static int callWithDefaultHandler(void)
{
    int region = 0;
    makeWglCurrent(withoutRegions);
    saldrin_probe();
    printf("calling wglSaveBufferRegionARB, which the context lacks\n");
    /* abort() need not flush stdout, so without this the line above could be lost. */
    fflush(stdout);
    wglSaveBufferRegionARB(&region, 1, 2, 3, 4);
    /* Reached only if the handler returns; the exit status of 0 then tells that apart from an
       abort. */
    printf("the call returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    /* Has to come before any probe, which would replace the lazy stubs. The "default" run then
       leaves before checkMissingStubs() can install another handler. */
    saldrin_save_pointers(&lazy);
    if (argc > 1 && strcmp(argv[1], "default") == 0)
        return callWithDefaultHandler();
    CHECK(lazy.probed == 0 && lazy.wglSaveBufferRegionARB == wglSaveBufferRegionARB);
    CHECK(lazy.wglGetExtensionsStringARB == wglGetExtensionsStringARB);
    checkFlagsOfEachListing();
    checkNoContextChangesNothing();
    checkMissingStubs();
    checkCallersStackAfterMissingCalls();
    checkLazyStubsThroughProbes();
    checkPointerSetPerContext();
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
