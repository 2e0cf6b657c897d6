#include "driver.h"
#include "egl_probe_profile.h"
#include "quorvigen-egl-probe_scanner.h"

// quorvigen-egl-probe reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(eglProbeProfile, quorvigen_egl_probe_scanner::scanHeader, argc - 1);
}
