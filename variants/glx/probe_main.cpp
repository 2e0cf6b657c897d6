#include "driver.h"
#include "glx_probe_profile.h"
#include "quorvigen-glx-probe_scanner.h"

// quorvigen-glx-probe reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(glxProbeProfile, quorvigen_glx_probe_scanner::scanHeader, argc - 1);
}
