#include "driver.h"
#include "gl_probe_profile.h"
#include "scanner_input.h"

// quorvigen-probe takes no arguments: it reads extspec.txt and standard input.
int main()
{
    return runGenerator(glProbeProfile, scanHeader);
}
