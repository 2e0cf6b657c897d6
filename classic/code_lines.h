#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The lines of C text as a compiler's preprocessor takes them: a backslash
// right before a line feed joins the two lines, every comment counts as one
// blank (one that spans lines makes a single line of them), and a string or
// character literal is passed over whole, so that a "/*" or "//" in it opens
// no comment. A literal without its closing quote ends with its line.
class CodeLines {
public:
    explicit CodeLines(std::string_view text) : text_(text) {}

    // The next line, without its line feed; false once the text is read.
    // The view lasts until the next call.
    bool next(std::string_view& line);

    // At the end of the text: the number of the line (from 1) where a comment
    // opened that never closes, or 0.
    std::size_t unclosedCommentLine() const { return inComment_ ? commentLine_ : 0; }

private:
    std::string_view nextSpliced();
    void appendCode(std::string_view spliced);

    std::string_view text_;
    std::size_t pos_ = 0;
    bool inComment_ = false;
    std::size_t lineNumber_ = 0;   // of the last spliced line's first line
    std::size_t joinedLines_ = 0;  // the lines joined to it
    std::size_t commentLine_ = 0;  // where the open comment opened
    std::string spliced_;  // a line joined by backslashes
    std::string code_;     // a line with its comments made blanks
};
