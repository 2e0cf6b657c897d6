#include "driver.h"
#include "es_probe_profile.h"
#include "quorvigen-es-probe_scanner.h"

// quorvigen-es-probe reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(esProbeProfile, quorvigen_es_probe_scanner::scanHeader, argc - 1);
}
