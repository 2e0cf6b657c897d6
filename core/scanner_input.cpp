/*
 * Feeds the scanner standard input through one shared text-mode stream, whose state carries over
 * between reads until it is reset.
 */
#include "scanner_input.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "text_mode_reader.h"

namespace {

TextModeStream standardInput{stdin};

// flex's wording and exit status for a failed read.
[[noreturn]] void inputFailed()
{
    std::fputs("input in flex scanner failed\n", stderr);
    std::exit(2);
}

}  // namespace

int scannerRead(char* buffer, std::size_t capacity)
{
    long got = readTextMode(standardInput, buffer, capacity);
    if (got < 0)
        inputFailed();
    return static_cast<int>(got);
}

std::uintmax_t standardInputSize()
{
    struct stat status;
    if (fstat(0, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return 0;
    return static_cast<std::uintmax_t>(status.st_size);
}

void resetScannerInput()
{
    // Clears the held CR and the end mark, without which the next scan would read nothing; stdin
    // itself is not rewound.
    standardInput = TextModeStream{stdin};
}
