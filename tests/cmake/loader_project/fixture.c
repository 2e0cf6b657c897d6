/* Compiled with the generated loader: its header must be found by name. */
#include LOADER_HEADER

int fixtureLoaderIncluded(void)
{
    return 1;
}
