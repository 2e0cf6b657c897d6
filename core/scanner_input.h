#pragma once

#include <cstddef>
#include <cstdint>

// Fills the scanner's buffer from standard input in text mode. Returns the
// byte count, 0 at the end; a read error is fatal, with flex's message.
int scannerRead(char* buffer, std::size_t capacity);

// The size of standard input when it is a regular file; 0 when it is not or
// the size cannot be had (a pipe, a terminal).
std::uintmax_t standardInputSize();

// Runs the configured scanner over standard input once. Defined by the
// generated scanner of each program.
void scanHeader();

// Puts the scanner and its standard-input reader back to their state before
// the first scan. A program scans once and never needs this: it exists so
// that the fuzzer can run many scans in one process.
void resetScanner();
void resetScannerInput();
