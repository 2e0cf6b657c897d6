#include "scanner_input.h"

// Scans standard input with the emptied rules and nothing else.
int main()
{
    scanHeader();
    return 0;
}
