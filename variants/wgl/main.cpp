#include "driver.h"
#include "scanner_input.h"
#include "wgl_profile.h"

// saldringen takes no arguments: it reads extspec.txt and standard input.
int main()
{
    return runGenerator(wglProfile, scanHeader);
}
