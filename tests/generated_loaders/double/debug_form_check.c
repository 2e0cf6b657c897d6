/* The debug form of a loader of debug_glext.h, built with QUORVI_DEBUG,
   against debug_driver.c: the arguments of every kind as the callbacks get
   them, the results passed through, the callbacks called around the
   driver's function and replaced with their previous pair returned, and
   the default post-call check reporting every error glGetError gives.
   GLenum arguments are named by the built-in registry's parameter groups,
   else by the header's tokens. */
/* The debug form, as the loader's source is built (debug_loader.c). */
#define QUORVI_DEBUG

#include <stdio.h>
#include <string.h>

#include "check.h"
#include "debug_driver.h"

static char preArguments[512], postArguments[512], postFunction[64];
static int preNumber, postNumber, preCalls, postCalls;

static void recordPre(const char *function, const char *arguments)
{
    (void)function;
    preNumber = ++callNumber;
    ++preCalls;
    snprintf(preArguments, sizeof preArguments, "%s", arguments);
}

static void recordPost(const char *function, const char *arguments)
{
    postNumber = ++callNumber;
    ++postCalls;
    snprintf(postFunction, sizeof postFunction, "%s", function);
    snprintf(postArguments, sizeof postArguments, "%s", arguments);
}

/* "0x..." of an address, as the report writes pointers. */
static void hexOf(char *out, size_t size, const void *address)
{
    snprintf(out, size, "0x%llX", (unsigned long long)(uintptr_t)address);
}

static void expectArguments(const char *function, const char *expected)
{
    const int held = strcmp(postFunction, function) == 0 && strcmp(postArguments, expected) == 0 &&
                     strcmp(preArguments, expected) == 0;
    if (!held)
        printf("expected %s(%s), the callbacks got %s(%s) and (%s)\n", function, expected, postFunction,
               postArguments, preArguments);
    CHECK(held);
}

static void APIENTRY ignoreMessage(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length,
                                   const GLchar *message, const void *userParam)
{
    (void)source;
    (void)type;
    (void)id;
    (void)severity;
    (void)length;
    (void)message;
    (void)userParam;
}

static void checkArgumentsOfEveryKind(void)
{
    static const char data[4] = {0};
    const GLchar *nowhere = (const GLchar *)(uintptr_t)0x10;
    GLDEBUGPROC callback = ignoreMessage;
    void *callbackAddress = NULL;
    char expected[256], pointer[32], other[32];
    /* As printf's %g shows them, on every platform. */
    static const struct {
        double value;
        const char *shown;
    } doubles[] = {
        {-0.125, "2, -0.125"}, {2.0 / 3.0, "2, 0.666667"}, {999999.5, "2, 1e+06"}, {123456.0, "2, 123456"},
        {1e-300, "2, 1e-300"}, {-2.5e100, "2, -2.5e+100"}, {0.0, "2, 0"}, {1.0, "2, 1"},
        {4.9406564584124654e-324, "2, 4.94066e-324"}, {1.7976931348623157e308, "2, 1.79769e+308"},
    };
    size_t i;

    glBindBuffer(GL_ARRAY_BUFFER, 424242);
    expectArguments("glBindBuffer", "GL_ARRAY_BUFFER, 424242");
    glBindBuffer(0x1234, 0);
    expectArguments("glBindBuffer", "0x1234, 0");
    hexOf(pointer, sizeof pointer, data);
    snprintf(expected, sizeof expected, "GL_ARRAY_BUFFER, 4096, %s, GL_STATIC_DRAW", pointer);
    glBufferData(GL_ARRAY_BUFFER_ARB, 4096, data, GL_STATIC_DRAW_ARB);
    expectArguments("glBufferData", expected);
    glBufferData(GL_ARRAY_BUFFER, -1, NULL, GL_STATIC_DRAW);
    expectArguments("glBufferData", "GL_ARRAY_BUFFER, -1, 0x0, GL_STATIC_DRAW");
    glUniform4f(-1, 0.5f, -2.0f, 100000.0f, 3.25f);
    expectArguments("glUniform4f", "-1, 0.5, -2, 100000, 3.25");
    glUniform4f(0, 1e10f, 1.5e-5f, 0.0001f, 123456789.0f);
    expectArguments("glUniform4f", "0, 1e+10, 1.5e-05, 0.0001, 1.23457e+08");
    for (i = 0; i < sizeof doubles / sizeof doubles[0]; ++i) {
        glUniform1d(2, doubles[i].value);
        expectArguments("glUniform1d", doubles[i].shown);
    }
    /* The registry's group of the filter names GL_NEAREST, which the header
       lacks; a value outside the group takes the header's name. */
    glBlitFramebuffer(0, 0, 16, 16, 0, 0, 8, 8, 0x4100, 0x2600);
    expectArguments("glBlitFramebuffer", "0, 0, 16, 16, 0, 0, 8, 8, 0x4100, GL_NEAREST");
    glBlitFramebuffer(0, 0, 16, 16, 0, 0, 8, 8, 0x4100, GL_ARRAY_BUFFER);
    expectArguments("glBlitFramebuffer", "0, 0, 16, 16, 0, 0, 8, 8, 0x4100, GL_ARRAY_BUFFER");
    glColorMaski(3, GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    expectArguments("glColorMaski", "3, 1, 0, 1, 0");
    glUniformHandleui64ARB(7, 18446744073709551615ull);
    expectArguments("glUniformHandleui64ARB", "7, 18446744073709551615");
    glUniformHandleui64ARB(7, 0x140F);
    expectArguments("glUniformHandleui64ARB", "7, 5135");
    /* A string is shown as its pointer and never read. */
    glGetUniformLocation(5, nowhere);
    expectArguments("glGetUniformLocation", "5, 0x10");
    memcpy(&callbackAddress, &callback, sizeof callbackAddress);
    hexOf(pointer, sizeof pointer, callbackAddress);
    hexOf(other, sizeof other, data);
    snprintf(expected, sizeof expected, "%s, %s", pointer, other);
    glDebugMessageCallback(callback, data);
    expectArguments("glDebugMessageCallback", expected);
    glPopDebugGroup();
    expectArguments("glPopDebugGroup", "");
}

static void checkResultsPassedThrough(void)
{
    CHECK(glCreateShader(GL_FRAGMENT_SHADER) == GL_FRAGMENT_SHADER + 1);
    CHECK(glGetUniformLocation(9, "colour") == -9);
    CHECK(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 2) == (GLsync)(uintptr_t)(GL_SYNC_GPU_COMMANDS_COMPLETE + 2));
    CHECK(glMapBuffer(GL_ARRAY_BUFFER, GL_WRITE_ONLY) != NULL);
    CHECK(glMapBuffer(GL_STATIC_DRAW, GL_WRITE_ONLY) == NULL);
}

static void checkCallbacksAroundTheCall(void)
{
    preCalls = postCalls = 0;
    glBindBuffer(GL_ARRAY_BUFFER, 1);
    CHECK(preCalls == 1 && postCalls == 1);
    CHECK(preNumber < driverCallNumber && driverCallNumber < postNumber);
    CHECK(strcmp(postFunction, "glBindBuffer") == 0);
}

static void checkDefaultReports(void)
{
    const GLenum two[] = {0x0500, 0x0501};
    const GLenum unknown[] = {0x9999};
    loggedCount = 0;
    glBindBuffer(GL_ARRAY_BUFFER, 2);
    CHECK(loggedCount == 0);

    queueErrors(two, 2);
    glBindBuffer(GL_ARRAY_BUFFER, 424242);
    CHECK(loggedCount == 2);
    CHECK(strcmp(loggedMessages[0], "quorvi: glBindBuffer(GL_ARRAY_BUFFER, 424242): GL_INVALID_ENUM") == 0);
    CHECK(strcmp(loggedMessages[1], "quorvi: glBindBuffer(GL_ARRAY_BUFFER, 424242): GL_INVALID_VALUE") == 0);
    CHECK(driverGetError() == 0);

    queueErrors(unknown, 1);
    glUniform1d(1, 1.5);
    CHECK(loggedCount == 3);
    CHECK(strcmp(loggedMessages[2], "quorvi: glUniform1d(1, 1.5): 0x9999") == 0);
    for (loggedCount = 0; loggedCount < 3; ++loggedCount)
        printf("reported: %s\n", loggedMessages[loggedCount]);
}

int main(void)
{
    quorvi_debug_callbacks defaults = quorvi_set_debug_callbacks(recordPre, recordPost);
    quorvi_debug_callbacks previous;
    CHECK(defaults.pre != NULL && defaults.post != NULL);

    checkArgumentsOfEveryKind();
    checkResultsPassedThrough();
    checkCallbacksAroundTheCall();

    /* NULL restores the defaults and the pair in place is returned. */
    previous = quorvi_set_debug_callbacks(NULL, NULL);
    CHECK(previous.pre == recordPre && previous.post == recordPost);
    previous = quorvi_set_debug_callbacks(NULL, NULL);
    CHECK(previous.pre == defaults.pre && previous.post == defaults.post);
    preCalls = postCalls = 0;
    checkDefaultReports();
    CHECK(preCalls == 0 && postCalls == 0);

    /* A callback of the user's may hand on to the default it replaced. */
    previous = quorvi_set_debug_callbacks(NULL, recordPost);
    {
        const GLenum one[] = {0x0502};
        queueErrors(one, 1);
        loggedCount = 0;
        glBindBuffer(GL_ARRAY_BUFFER, 3);
        CHECK(loggedCount == 0 && postCalls == 1);
        previous.post(postFunction, postArguments);
        CHECK(loggedCount == 1 && strcmp(loggedMessages[0], "quorvi: glBindBuffer(GL_ARRAY_BUFFER, 3): GL_INVALID_OPERATION") == 0);
    }

    printf("%s\n", failures == 0 ? "all checks passed" : "some checks FAILED");
    return failures == 0 ? 0 : 1;
}
