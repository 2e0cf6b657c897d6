#include "driver.h"
#include "gl_profile.h"
#include "scanner_input.h"

// quorvigen takes no arguments: it reads extspec.txt and standard input.
int main()
{
    return runGenerator(glProfile, scanHeader);
}
