#include "driver.h"
#include "saldringen-probe_scanner.h"
#include "wgl_probe_profile.h"

// saldringen-probe reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(wglProbeProfile, saldringen_probe_scanner::scanHeader, argc - 1);
}
