#pragma once

#include <string>
#include <vector>

// The folders quorvi makes and works in, on Linux and on Windows (msvcrt).

// Makes path and the folders above it that are missing; made gets the ones it
// made, outermost first, so that a failure later can take them away again.
// A file on the way is named in error, with what to do.
bool makeFolders(const std::string& path, std::vector<std::string>& made, std::string& error);

// Removes path where it is an empty folder. Both of these make only calls
// that a signal handler may make.
void removeFolder(const std::string& path);

// Removes the folders of made, innermost first, where they are empty.
void removeFolders(const std::vector<std::string>& made);

// A fresh folder inside parent, named for the process, for the generators' run.
bool makeWorkFolder(const std::string& parent, std::string& path, std::string& error);

// Removes the files of the work folder, then the folder.
void removeWorkFolder(const std::string& path, const std::vector<std::string>& files);

// Removes the work folders in parent that runs which have ended left (an
// interrupt a handler could not catch, a power cut): the files of those
// names, then the folder, which stays if it holds any other. A folder of a
// process that still runs is its run's, and is left alone.
void removeStaleWorkFolders(const std::string& parent, const std::vector<std::string>& fileNames);

// The system's folder for temporary files.
std::string temporaryFolder();

// parent/name, or name alone when parent is ".".
std::string joinPath(const std::string& parent, const std::string& name);

bool isFolder(const std::string& path);
bool isFile(const std::string& path);  // anything but a folder

// The working folder, and a change of it; false with the reason in error.
bool currentFolder(std::string& path, std::string& error);
bool changeFolder(const std::string& path, std::string& error);
