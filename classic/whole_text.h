#pragma once

#include <cstdio>
#include <string>

// Reads all of file in text mode (CR LF as LF, a lone CR kept, Ctrl-Z ends
// the text) into text. False after a read error, with errno set.
bool readWholeText(std::FILE* file, std::string& text);
