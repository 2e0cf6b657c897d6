#include "driver.h"
#include "gl_prefixed_profile.h"
#include "quorvi-gl_scanner.h"

// quorvi's own form of the GL loader as a generator of its own (what quorvi
// gl runs in process), for bench/window-systems: the same form as the EGL and
// GLX generators write.
int main(int argc, char**)
{
    return runGenerator(glPrefixedProfile, quorvi_gl_scanner::scanHeader, argc - 1);
}
