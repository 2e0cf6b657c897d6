#include "driver.h"
#include "scanner_input.h"
#include "wgl_probe_profile.h"

// saldringen-probe takes no arguments: it reads extspec.txt and standard input.
int main()
{
    return runGenerator(wglProbeProfile, scanHeader);
}
