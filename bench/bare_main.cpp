#include BARE_SCANNER_HEADER

// Scans standard input with the emptied rules and nothing else.
int main()
{
    BARE_SCANNER::scanHeader();
    return 0;
}
