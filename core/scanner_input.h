#pragma once

#include <cstddef>
#include <cstdint>

// Fills the scanner's buffer from standard input in text mode. Returns the
// byte count, 0 at the end; a read error is fatal, with flex's message.
int scannerRead(char* buffer, std::size_t capacity);

// The size of standard input when it is a regular file; 0 when it is not or
// the size cannot be had (a pipe, a terminal).
std::uintmax_t standardInputSize();

// Each program's generated scanner defines, in the namespace <program>_scanner
// that its <program>_scanner.h declares (quorvigen_probe_scanner for
// quorvigen-probe):
//   void scanHeader();    runs the configured scanner over standard input once;
//   void resetScanner();  puts the scanner and its standard-input reader back
//                         to their state before the first scan. A program
//                         scans once and never needs it: it exists so that the
//                         fuzzer and quorvi can run many scans in one process.
void resetScannerInput();
