#pragma once

#include <string>
#include <vector>

// What an interrupt does to a run: SIGINT, SIGTERM and SIGHUP on Linux, a
// console's Ctrl-C, Ctrl-Break or close on Windows. It undoes what the run
// has made so far (its work folder, and the folders -o made while the new
// files are not in them yet), says so in one line and ends the program with
// 128 + the signal's number (130 on Windows). A stretch the run holds (the
// moves of the new files over the old ones) is never cut: an interrupt
// during it takes effect when it ends.
//
// On Linux the handler undoes at once, with async-signal-safe calls only. On
// Windows the handler runs in a thread of its own while the run goes on, and
// files the run has open cannot be removed: there it waits for the run's
// next interruptionPoint, which undoes and ends the program.

// Installs the handlers; once, before the run.
void catchInterrupts();

// Holding keeps interrupts from taking effect until release; the undo list
// below changes only while interrupts are held, so a handler never sees it
// half made.
void holdInterrupts();
void releaseInterrupts();

// What an interrupt must undo now: the files of the work folder, then the
// folder, then the folders of made, innermost first. Paths are taken from
// home, the working folder when the run began.
void setUndo(const std::string& home, const std::string& workFolder, const std::vector<std::string>& workFiles,
             const std::vector<std::string>& madeFolders);
// The new files are in place: an interrupt no longer takes the made folders away.
void keepMadeFolders();
// Nothing is left to undo.
void clearUndo();

// A point between the run's steps where an interrupt that came takes
// effect on Windows. For tests, QUORVI_TEST_PAUSE_AT=N:FILE makes the Nth
// point create FILE and wait until it is removed, so that a test can send
// its signal at a step of its choosing.
void interruptionPoint();
