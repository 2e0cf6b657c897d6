#include "driver.h"
#include "gl_profile.h"
#include "quorvigen_scanner.h"

// quorvigen reads extspec.txt and standard input; arguments only bring a warning.
int main(int argc, char**)
{
    return runGenerator(glProfile, quorvigen_scanner::scanHeader, argc - 1);
}
