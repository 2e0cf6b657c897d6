/* The check of probe_copies_check.c for quorvi's own form of the GL ES
   loader and its probe companion (of the system's GL ES headers) against
   the GL ES probe driver: a copy of glIsVertexArrayOES taken after a probe
   binds once, reaches the missing stub once a probe finds
   GL_OES_vertex_array_object lacking, and binds once again when a probe
   finds it. */
#include <stdio.h>

#include "check.h"
#include "es_probe_driver.h"
#include "probe_missing_calls.h"

int main(void)
{
    static const char *const arrays[] = {"GL_OES_vertex_array_object"};
    static const struct PlayedContext offering = {"OpenGL ES 3.2", "", arrays, 1};
    static const struct PlayedContext lacking = {"OpenGL ES 3.2", "", NULL, 0};
    PFNGLISVERTEXARRAYOESPROC copy;
    quorvi_es_set_missing_handler(recordMissingCall);
    playContext(offering);
    CHECK(quorvi_es_probe() == 2);
    copy = glIsVertexArrayOES;
    recordedLookupCount = 0;
    CHECK(copy(7) == GL_TRUE && copy(8) == GL_FALSE);
    CHECK(recordedLookupCount == 1 && lastLookupWas("glIsVertexArrayOES") && driverCalls == 2);

    playContext(lacking);
    CHECK(quorvi_es_probe() == 3);
    recordedLookupCount = 0;
    CHECK_MISSING(copy(7), "glIsVertexArrayOES", "GL_OES_vertex_array_object");
    CHECK(recordedLookupCount == 0 && driverCalls == 2);
    CHECK_MISSING(glIsVertexArrayOES(7), "glIsVertexArrayOES", "GL_OES_vertex_array_object");

    playContext(offering);
    CHECK(quorvi_es_probe() == 2);
    recordedLookupCount = 0;
    CHECK(copy(9) == GL_TRUE && copy(9) == GL_TRUE);
    CHECK(recordedLookupCount == 1 && driverCalls == 4 && glIsVertexArrayOES == driverIsVertexArrayOES);
    printf("glIsVertexArrayOES: a copy taken after a probe binds once, reaches the missing stub once a probe "
           "finds GL_OES_vertex_array_object lacking, and binds once again when a probe finds it\n");
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
