#include "driver.h"
#include "glx_profile.h"
#include "quorvigen-glx_scanner.h"

// quorvigen-glx reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(glxProfile, quorvigen_glx_scanner::scanHeader, argc - 1);
}
