#include "driver.h"
#include "gl_probe_profile.h"
#include "quorvigen-probe_scanner.h"

// quorvigen-probe reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(glProbeProfile, quorvigen_probe_scanner::scanHeader, argc - 1);
}
