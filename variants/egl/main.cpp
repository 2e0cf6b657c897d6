#include "driver.h"
#include "egl_profile.h"
#include "quorvigen-egl_scanner.h"

// quorvigen-egl reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(eglProfile, quorvigen_egl_scanner::scanHeader, argc - 1);
}
