#include "driver.h"
#include "es_profile.h"
#include "quorvigen-es_scanner.h"

// quorvigen-es reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(esProfile, quorvigen_es_scanner::scanHeader, argc - 1);
}
