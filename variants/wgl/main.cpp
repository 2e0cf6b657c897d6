#include "driver.h"
#include "saldringen_scanner.h"
#include "wgl_profile.h"

// saldringen reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(wglProfile, saldringen_scanner::scanHeader, argc - 1);
}
